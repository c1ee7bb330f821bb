#pragma once
// The boleto registration service on loopback, under "/plugboleto" (the
// API) and "/plugboleto-download" (the print downloads), as the client
// speaks to it: JSON bodies in Windows-1252, the software house's headers,
// the boleto's members in their order with texts only and the amount as
// "#,##0.00" in the Brazilian form. Every mismatch is a problem of the
// server (ServidorPares.h), which a test reads; a test also scripts the
// service's answers: a refused boleto, a boleto whose rendering failed,
// HTTP errors, broken bodies and late answers (ServidorPares::Programa).
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "integrations/standin/Comum.h"

namespace vorta {

class PlugBoletoStandIn {
 public:
  static constexpr const char* kCnpjSh = "11222333000181";
  static constexpr const char* kToken = "0123456789abcdef0123456789abcdef";
  static constexpr const char* kCedente = "11222333000181";

  PlugBoletoStandIn();

  pares::ServidorPares& Servidor() { return servidor_; }
  std::string UrlBase() const { return servidor_.Url("/plugboleto"); }
  std::string UrlDownload() const { return servidor_.Url("/plugboleto-download"); }

  // The next boleto of this nosso número is refused with these errors.
  void Recusa(const std::string& nossoNumero, const std::string& errosJson);
  // The boleto of this integration id fails to render, for this reason.
  void Falha(const std::string& idIntegracao, const std::string& motivo);
  // Forgets every boleto registered and batch printed, and numbers the
  // next registration as the first again (a test's runs each start anew).
  void Esquece();
  // Every boleto registered, as received (UTF-8), by integration id.
  std::map<std::string, pares::Json> Registrados() const;
  // The PDF a print batch of these ids downloads.
  static std::string PdfDe(const std::vector<std::string>& ids);

 private:
  pares::Resposta Api(const pares::Requisicao& r);
  pares::Resposta Download(const pares::Requisicao& r);
  bool ConfereCabecalhos(const pares::Requisicao& r);

  pares::ServidorPares servidor_;
  mutable std::mutex m_;
  int proximo_ = 1;
  std::map<std::string, std::string> recusas_;
  std::map<std::string, std::string> falhas_;
  std::map<std::string, pares::Json> registrados_;
  std::map<std::string, std::vector<std::string>> lotes_;
};

}  // namespace vorta
