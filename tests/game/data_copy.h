#pragma once
// A copy of the real data/ folder in a fresh scratch folder, to break one file of it and load.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "scenedata/GameData.h"
#include "tests/support/ScratchDir.h"

namespace nebula::testing_support {

class DataCopy {
public:
    DataCopy() {
        for (const auto& f : std::filesystem::directory_iterator(NEBULA_DATA_DIR))
            if (f.path().extension() == ".json") std::filesystem::copy_file(f.path(), dir() / f.path().filename());
    }
    std::filesystem::path dir() const { return scratch_.path; }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(dir() / file) << text; }
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json j = nlohmann::json::parse(std::ifstream(dir() / file));
        change(j);
        Write(file, j.dump(1));
    }
    // The load's error message, or "(loaded without error)".
    std::string LoadError() const {
        try {
            LoadGameData(dir().string());
        } catch (const DataError& e) { return e.what(); }
        return "(loaded without error)";
    }

private:
    ScratchDir scratch_{"nebula-data"};
};

}  // namespace nebula::testing_support
