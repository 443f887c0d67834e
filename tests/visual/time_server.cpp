// A network-time server for window tests: answers every request on 127.0.0.1 with the machine's time
// (moved on by the optional second argument, in seconds, so that a test can come back to the game
// hours later) in a "Date" header, prints its address, and stops after the given number of seconds.
#include <chrono>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>

#include "tests/support/LoopbackServer.h"

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::stoi(argv[1]) : 120;
    const std::time_t now = std::time(nullptr) + (argc > 2 ? std::stol(argv[2]) : 0);
    char date[64];
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", std::gmtime(&now));
    nebula::testing_support::TinyServer server(
        {{"/", std::string("HTTP/1.1 200 OK\r\nDate: ") + date + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"}});
    std::cout << server.Url("/") << std::endl;
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
}
