/*
 * Binds a listening socket to a loopback port picked by the system and answers from a fixed table
 * on one background thread. A test builds the server with raw responses keyed by path, usually
 * made with Response, points the client at Url, and afterwards reads what arrived through
 * Requests. The serving thread and the test share the request log under a mutex and a stop flag
 * that is atomic. Destruction raises the flag, joins the thread and only then closes the listening
 * socket.
 */
#pragma once
// A loopback HTTP server for tests that drive the real HTTP client.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace nebula::testing_support {

// A one-connection-at-a-time HTTP/1.1 server on 127.0.0.1 for the real client to talk to. Each
// path answers with a fixed raw response; a path without one hangs until the client gives up.
class TinyServer final {
public:
    explicit TinyServer(std::map<std::string, std::string> routes) : routes_(std::move(routes)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // The port in addr is still 0 here, so bind lets the system choose a free one, and
        // getsockname then writes the chosen port back into addr.
        if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("test server cannot listen");
        port_ = ntohs(addr.sin_port);
        // Started last, once the socket listens and port_ is set. The thread reads routes_ without
        // a lock, which works because nothing changes the map after this point.
        thread_ = std::thread([this] { Serve(); });
    }
    ~TinyServer() {
        stop_ = true;
        // Joining before the close keeps Serve from polling a descriptor that is already closed.
        // Readable wakes every 20 ms to look at stop_, so an idle thread notices soon.
        thread_.join();
        close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Waits for `fd` to be readable, checking now and then whether the test is over.
    bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!stop_)
            if (poll(&p, 1, 20) > 0) return true;
        return false;
    }

    void Serve() {
        while (Readable(listener_)) {
            const int conn = accept(listener_, nullptr, nullptr);
            if (conn < 0) continue;
            std::string request;
            char buf[4096];
            // Reads up to the blank line that ends the headers, as they may come in several
            // pieces. A body is not waited for, so the log holds only what of it came along.
            while (request.find("\r\n\r\n") == std::string::npos && Readable(conn)) {
                const ssize_t n = recv(conn, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            {
                std::lock_guard lock(mutex_);
                // Logged before the answer goes out, so a client that has its response will find
                // its request in Requests.
                requests_.push_back(request);
            }
            // For "GET /a HTTP/1.1" the first space is at 3, so start is 4; the next is at 6,
            // giving the two characters "/a". A query string stays part of the key.
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            if (const auto it = routes_.find(path); it != routes_.end()) {
                // MSG_NOSIGNAL turns a write to a client that has already hung up into an error
                // instead of a SIGPIPE that would end the test process.
                send(conn, it->second.data(), it->second.size(), MSG_NOSIGNAL);
            } else {
                // Holds the connection open without answering until the client closes it or the
                // server is destroyed. Other clients wait in the listen queue meanwhile.
                while (Readable(conn) && recv(conn, buf, sizeof buf, 0) > 0) {
                }
            }
            close(conn);
        }
    }

    std::map<std::string, std::string> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// Content-Length follows the headers directly, so each header passed in must end with its own
// "\r\n". Response("200 OK", "", "hi") gives a length of 2 and the body "hi" after the blank line.
// The close header matches Serve, which sends one response per connection.
inline std::string Response(const std::string& statusLine, const std::string& headers,
                     const std::string& body = "") {
    return "HTTP/1.1 " + statusLine + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace nebula::testing_support
