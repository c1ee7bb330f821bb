/*
 * Starts libcurl under a once flag; if the start throws, the flag stays unset and the next call
 * retries.
 */
#include "platform/net/CurlInit.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/core/Exceptions.h"

namespace vorta {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw Exception("Não foi possível iniciar o cliente de rede.");
  });
}

}  // namespace vorta
