#pragma once
// A small HTTP(S) client: one request, one answer, blocking. Requests go
// through the installed transport; by default that is the real one, which
// verifies the server's certificate and follows no redirects. Tests of the
// screens install a transport of their own to record what would be sent.
//
//   HttpRequest req{"POST", url, {{"Content-Type", "application/json"}}, body};
//   HttpResponse res = HttpSend(req);
//   if (res.Status / 100 != 2) ...
//
// https trusts the system's authorities, or only those of the PEM file that
// $VORTA_HTTP_CA_FILE names (an installation whose peers carry certificates
// of its own authority); verification itself is never switched off.
//
// Any status the server answers with, 4xx and 5xx included, comes back as a
// response; only a failed exchange (name resolution, refused connection,
// TLS, time-out, an answer over the size limit) raises vorta::Exception. Its text names the method
// and the address without user, password or query, and never a header of the request.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vorta {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string Method = "GET";  // GET, POST, PUT, DELETE, PATCH, HEAD
  std::string Url;             // http:// or https:// only
  HttpHeaders Headers;
  std::string Body;  // sent whenever it is not empty, also with DELETE
  int TimeoutSeconds = 30;
  // An answer (headers and body) larger than this is given up with an
  // error: a broken or hostile peer cannot fill the memory.
  size_t MaxResponseBytes = size_t{64} << 20;
};

struct HttpResponse {
  int Status = 0;
  HttpHeaders Headers;  // of the final answer, in the order received
  std::string Body;

  // The first header of that name, ignoring case; empty when there is none.
  std::string Header(const std::string& name) const;
};

using HttpTransport = std::function<HttpResponse(const HttpRequest&)>;

// Sends through the installed transport.
HttpResponse HttpSend(const HttpRequest& request);

// Installs `transport`; an empty one puts the real transport back.
void SetHttpTransport(HttpTransport transport);

// The real transport, whatever is installed.
HttpResponse HttpSendReal(const HttpRequest& request);

// `url` without user, password, query and fragment: what messages may show.
std::string HttpUrlForMessages(const std::string& url);

}  // namespace vorta
