/*
 * Plays scripted HTTP replies to tests on top of httplib: one GET handler records the request,
 * looks its path up in the route table and sends the stored reply whole, delayed, in drips,
 * oversized or not at all. Handlers run on the server's threads while the test calls Route and
 * Requests, so mutex_ guards the routes, the record and the stop flag. Waits go through the
 * stopping_ condition variable instead of a plain sleep, which lets the destructor wake them
 * before it joins the server thread.
 */
#include "support/http/loopback_http_server.h"

#include <httplib.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace testing_support {
namespace {

constexpr size_t kFillerChunk = 64 * 1024;

}  // namespace

HttpReply HttpReply::Text(std::string body, int status) {
  HttpReply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

HttpReply HttpReply::Redirect(std::string location, int status) {
  HttpReply reply;
  reply.status = status;
  reply.headers["Location"] = std::move(location);
  return reply;
}

HttpReply HttpReply::NeverAnswer() {
  HttpReply reply;
  reply.kind = Kind::NeverAnswer;
  return reply;
}

HttpReply HttpReply::Drip(std::string body, size_t chunkBytes, std::chrono::milliseconds interval) {
  HttpReply reply;
  reply.kind = Kind::Drip;
  reply.body = std::move(body);
  // At least one byte per chunk: with zero the offset would never advance and the body would never
  // end.
  reply.dripChunkBytes = std::max<size_t>(chunkBytes, 1);
  reply.dripInterval = interval;
  return reply;
}

HttpReply HttpReply::Oversized(size_t bytes, bool declareLength) {
  HttpReply reply;
  reply.kind = Kind::Oversized;
  reply.oversizedBytes = bytes;
  reply.declareLength = declareLength;
  return reply;
}

// Callable only on a temporary or a moved reply, as in HttpReply::Text("a").After(wait), so the
// body is moved along and not copied.
HttpReply HttpReply::After(std::chrono::milliseconds wait) && {
  delay = wait;
  return std::move(*this);
}

LoopbackHttpServer::LoopbackHttpServer() : server_(std::make_unique<httplib::Server>()) {
  // A client that gives up closes its socket; writing to it must not kill the test.
  std::signal(SIGPIPE, SIG_IGN);
  // One request per connection: an idle kept-alive connection would hold stop() for seconds.
  server_->set_keep_alive_max_count(1);
  // The pattern matches any path, which leaves the lookup to Serve; that way requests for unknown
  // paths are recorded too.
  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Serve(request, response);
  });
  // Binding happens before the thread starts, so the port is known, and a failure can be thrown,
  // while there is no thread to join.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("LoopbackHttpServer: cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() does nothing until the server runs, so a quick test could leave it accepting forever.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    // The flag changes under the mutex so that a waiter cannot miss the notification between
    // testing the flag and going to sleep.
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  // Held handlers are woken before the join; one still waiting would keep the server thread from
  // finishing.
  stopping_.notify_all();
  server_->stop();
  thread_.join();
}

void LoopbackHttpServer::Route(const std::string& path, HttpReply reply) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<RecordedHttpRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

size_t LoopbackHttpServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(),
                                           [&](const auto& r) { return r.path == path; }));
}

bool LoopbackHttpServer::Pause(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  // The predicate covers spurious wake-ups, and a server already stopping returns false at once
  // without waiting.
  return !stopping_.wait_for(lock, duration, [this] { return stopped_; });
}

void LoopbackHttpServer::Serve(const httplib::Request& request, httplib::Response& response) {
  HttpReply reply;
  bool known = false;
  {
    std::lock_guard lock(mutex_);
    RecordedHttpRequest record{request.method, request.path, {}};
    for (const auto& [name, value] : request.headers) record.headers.emplace(name, value);
    requests_.push_back(std::move(record));
    auto found = routes_.find(request.path);
    if (found != routes_.end()) {
      // The reply is copied so that the lock can be released before any waiting or sending. A
      // later Route on the same path does not affect a request already being answered.
      reply = found->second;
      known = true;
    }
  }
  if (!known) {
    response.status = 404;
    response.set_content("no such route", "text/plain");
    return;
  }
  if (reply.kind == HttpReply::Kind::NeverAnswer) {
    std::unique_lock lock(mutex_);
    // Waiting releases the mutex, so other requests and the test's own calls go on while this
    // connection is held.
    stopping_.wait(lock, [this] { return stopped_; });
    response.status = 503;
    return;
  }
  if (reply.delay.count() > 0 && !Pause(reply.delay)) {
    response.status = 503;
    return;
  }
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);

  switch (reply.kind) {
    case HttpReply::Kind::Content: response.set_content(reply.body, reply.contentType); break;
    case HttpReply::Kind::Drip: {
      // The content provider runs after Serve has returned and its local reply is gone, so the
      // lambda shares ownership of the body.
      auto body = std::make_shared<std::string>(reply.body);
      const size_t chunk = reply.dripChunkBytes;
      const auto interval = reply.dripInterval;
      response.set_content_provider(
          body->size(), reply.contentType,
          [this, body, chunk, interval](size_t offset, size_t length, httplib::DataSink& sink) {
            // The first chunk goes out without a pause. Ten bytes in chunks of 4 are sent as 4, 4
            // and 2, with a pause before the second and the third.
            if (offset > 0 && !Pause(interval)) return false;
            return sink.write(body->data() + offset, std::min(chunk, length));
          });
      break;
    }
    case HttpReply::Kind::Oversized: {
      // One block is sent again and again, so a huge reply does not need memory of its own size.
      auto filler = std::make_shared<std::string>(kFillerChunk, 'x');
      const size_t total = reply.oversizedBytes;
      if (reply.declareLength) {
        response.set_content_provider(
            total, reply.contentType, [filler](size_t, size_t length, httplib::DataSink& sink) {
              return sink.write(filler->data(), std::min(filler->size(), length));
            });
      } else {
        response.set_chunked_content_provider(
            reply.contentType, [this, filler, total](size_t offset, httplib::DataSink& sink) {
              {
                std::lock_guard lock(mutex_);
                if (stopped_) return false;
              }
              if (offset >= total) {
                // With no length declared, done() is what tells the client that the body is
                // complete.
                sink.done();
                return true;
              }
              // The last write is cut to fit: a total of 100000 bytes goes out as 65536 and then
              // 34464.
              return sink.write(filler->data(), std::min(filler->size(), total - offset));
            });
      }
      break;
    }
    // Such replies have returned above; the case is here so that the switch names every kind.
    case HttpReply::Kind::NeverAnswer: break;
  }
}

}  // namespace testing_support
