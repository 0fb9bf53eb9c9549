#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testing_support {

// What a route of LoopbackHttpServer answers.
struct HttpReply {
  enum class Kind { Content, NeverAnswer, Drip, Oversized };

  Kind kind = Kind::Content;
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  std::map<std::string, std::string> headers;
  std::chrono::milliseconds delay{0};
  size_t dripChunkBytes = 0;
  std::chrono::milliseconds dripInterval{0};
  size_t oversizedBytes = 0;
  bool declareLength = true;

  static HttpReply Text(std::string body, int status = 200);
  static HttpReply Redirect(std::string location, int status = 302);
  // Accepts the request and holds the connection, saying nothing, until the server stops.
  static HttpReply NeverAnswer();
  // Sends `body` with its length declared, `chunkBytes` at a time with a pause between chunks.
  static HttpReply Drip(std::string body, size_t chunkBytes, std::chrono::milliseconds interval);
  // `bytes` of filler, with the length declared up front or sent chunked.
  static HttpReply Oversized(size_t bytes, bool declareLength);

  // The same reply, sent only after `wait`.
  HttpReply After(std::chrono::milliseconds wait) &&;
};

struct RecordedHttpRequest {
  std::string method;
  std::string path;
  std::multimap<std::string, std::string> headers;
};

// An HTTP server on 127.0.0.1 and a free port, on its own thread, answering scripted routes by
// exact path (anything else is a 404) and recording every request it receives. The destructor
// stops it promptly, releasing held and slow connections.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void Route(const std::string& path, HttpReply reply);

  int Port() const { return port_; }
  // "http://127.0.0.1:PORT" + path.
  std::string Url(const std::string& path) const;

  std::vector<RecordedHttpRequest> Requests() const;
  size_t RequestCount(const std::string& path) const;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response);
  // Waits up to `duration`; false when the server began stopping meanwhile.
  bool Pause(std::chrono::milliseconds duration);

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::map<std::string, HttpReply> routes_;
  std::vector<RecordedHttpRequest> requests_;
};

}  // namespace testing_support
