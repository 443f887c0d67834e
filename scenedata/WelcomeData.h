#pragma once
// data/welcome.json: the seven daily gifts, the gold per second of an empty and of a complete hotel,
// the labels of the welcome-back screen and the settings window and the reminders' texts (six
// languages each), and the music: the hotel playlist, the ship's piece and the loading scene's.
#include <array>
#include <map>
#include <string>
#include <vector>

namespace nebula {

struct GameData;
using LanguageTexts = std::array<std::string, 6>;

struct DailyGift {
    int Gemas = 0;
    std::vector<std::array<int, 2>> Muebles;  // furniture pieces: type, class
};

struct ReminderTexts {
    LanguageTexts title, text;
};

struct SongData {
    std::string name;
    float seconds = 0;
};

struct WelcomeData {
    static constexpr size_t kGifts = 7;
    std::vector<DailyGift> gifts;  // by claims made before
    float DineroMin = 0, DineroMax = 0;
    std::map<std::string, LanguageTexts> texts;  // every key of kWelcomeTexts
    ReminderTexts maximo, diario;
    std::vector<SongData> hotel;  // the playlist, 7 songs
    SongData ship, loading;

    // The label of `key` in language `idioma`; the key itself when the file has no such label.
    const std::string& Text(const std::string& key, int idioma) const;
};

inline constexpr const char* kWelcomeTexts[] = {
    "diario_titulo", "dia", "reclamar", "vuelta_titulo", "vuelta_tiempo", "vuelta_ganado", "recoger", "anuncio",
    "salir", "ajustes_titulo", "efectos", "musica", "silenciar", "idioma", "pantalla", "exportar", "importar",
    "teclado", "tecla_silencio", "tecla_camara", "tecla_zoom", "tecla_escape", "grabar",
    // the statistics panel
    "est_titulo", "est_dias", "est_huespedes", "est_habitaciones", "est_restaurante", "est_spa", "est_maquina", "est_ausencia", "est_anuncios", "est_regalos", "est_gemas", "est_mejoras", "est_viajes", "est_botin", "est_logros", "est_mejor_hora", "est_mejor_dia", "est_ausencia_larga", "est_dia", "est_semana", "est_todo", "est_ingresos", "est_estrellas", "est_huespedes_hora", "est_oro_tope", "est_eje_hora", "est_eje_dia", "est_toca", "est_exportar",
    // the pause menu
    "pausa_titulo", "reanudar", "salir_juego"};

void ReadWelcome(const std::string& dir, GameData& d);

}  // namespace nebula
