// The boleto registration service's answers, given to its client as the
// peer's: the first byte chooses the call (registering, rendering and
// recording, the print batch, or registering and then rendering) and, two bits a request, the HTTP
// status of each of its answers; the rest, cut at each 0x1E byte, is the body of each answer in
// turn. Whatever comes, the client tells the clerk or raises vorta::Exception - no other exception,
// crash, hang or sanitizer report - and what the service answered only reaches an address
// percent-encoded.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "finance/boletos/U_PlugBoleto.h"
#include "frame/RotinasBD.h"
#include "fuzz/FuzzAmbiente.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Files.h"

namespace {

// The titles as the screens hand them over: one registered earlier, one
// not.
const char* const kSqlTitulos = R"sql(
SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO_BANCO, T.VALOR, T.ID_INTEGRACAO_PLUGBOLETO,
       1 SEQ_CONTA_CORRENTE_DEFAULT, 3 TIPO_IMPRESSAO_PLUGBOLETO, 0 DESCONTO_ABATIMENTO,
       2.5 VALOR_MULTA, 5 DIAS_PROTESTO
  FROM VORTA_FIN.TITULO_RECEBER T
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER
)sql";

const char* const kSqlObservacao = R"sql(
SELECT 'Não receber após o vencimento' OBSERVACAO_BOLETO FROM DUAL
)sql";

// The answers of the input being tried, handed out in turn.
struct Respostas {
  std::vector<std::string> Corpos;
  unsigned Estados = 0;
  size_t Pedido = 0;
};
Respostas& Peer() {
  static Respostas r;
  return r;
}

// The print batch's file goes to a folder of its own for the run, gone
// after it.
class PastaDoLote {
 public:
  PastaDoLote() {
    char modelo[] = "/tmp/vorta-fuzz-plugboleto-XXXXXX";
    if (mkdtemp(modelo)) pasta_ = std::string(modelo) + "/";
  }
  ~PastaDoLote() {
    if (pasta_.empty()) return;
    vorta::DeleteFile(pasta_ + "CORVELLAPlugBoleto.pdf");
    rmdir(pasta_.c_str());
  }
  const std::string& Caminho() const { return pasta_; }

 private:
  std::string pasta_;
};

vorta::fuzz::Ambiente& Ambiente() {
  static vorta::fuzz::Ambiente& a = []() -> vorta::fuzz::Ambiente& {
    static vorta::fuzz::Ambiente ambiente;
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.CONFIG_PLUGBOLETO (URL_BASE, URL_DOWNLOAD, "
             "CNPJ_SOFTWARE_HOUSE, TOKEN_SOFTWARE_HOUSE, CNPJ_CEDENTE) VALUES "
             "('http://127.0.0.1:9', 'http://127.0.0.1:9', '11222333000181', 'segredo', "
             "'44555666000177')",
             "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
             "NUMERO_TITULO_BANCO, VALOR, ID_INTEGRACAO_PLUGBOLETO) VALUES "
             "(1, '00012345', 150.5, NULL), (2, '00012346', 99.9, 'id-2')",
         })
      ambiente.db.exec(sql);
    vorta::SetEsperaPlugBoleto([](int) {});
    vorta::SetHttpTransport([](const vorta::HttpRequest& pedido) {
      // What the service answered never changes where the next request
      // goes: no control character, space or dot segment reaches an address.
      const std::string& url = pedido.Url;
      for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7F) std::abort();
      const std::string caminho = url.substr(0, url.find('?'));
      for (size_t i = caminho.find('/'); i != std::string::npos; i = caminho.find('/', i + 1)) {
        const std::string segmento = caminho.substr(i + 1, caminho.find('/', i + 1) - i - 1);
        if (segmento == "." || segmento == "..") std::abort();
      }
      static const int estados[] = {200, 400, 403, 500};
      Respostas& p = Peer();
      vorta::HttpResponse r;
      r.Status = estados[(p.Estados >> (2 * (p.Pedido % 4))) & 3];
      r.Body = p.Corpos.empty() ? std::string() : p.Corpos[p.Pedido % p.Corpos.size()];
      ++p.Pedido;
      return r;
    });
    return ambiente;
  }();
  return a;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Ambiente();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  vorta::fuzz::Ambiente& a = Ambiente();
  Respostas& p = Peer();
  p.Corpos.assign(1, std::string());
  for (size_t i = 2; i < size; ++i) {
    if (data[i] == 0x1E)
      p.Corpos.emplace_back();
    else
      p.Corpos.back() += static_cast<char>(data[i]);
  }
  p.Estados = data[1];
  p.Pedido = 0;
  try {
    auto titulos = vorta::AbreQuery(kSqlTitulos, {});
    auto inclui = [&] {
      auto obs = vorta::AbreQuery(kSqlObservacao, {});
      vorta::IncluiBoletosPlugBoleto(*titulos, *obs, nullptr);
    };
    switch (data[0] % 4) {
      case 0:
        inclui();
        break;
      case 1:
        vorta::GeraBoletosPlugBoleto(*titulos, "FINANCEIRO", "TITULOS_RECEBER", "");
        break;
      case 2: {
        const PastaDoLote pasta;
        if (pasta.Caminho().empty()) break;
        vorta::ImprimeBoletosPlugBoleto(*titulos, "", pasta.Caminho(), nullptr);
        break;
      }
      default:
        // As the console goes: registered, then rendered and recorded.
        inclui();
        vorta::GeraBoletosPlugBoleto(*titulos, "FINANCEIRO", "TITULOS_RECEBER", "");
        break;
    }
  } catch (const vorta::Exception&) {
  }
  // Every run starts from the same rows.
  for (const char* sql : {"DELETE FROM VORTA_FIN.TITULO_RECEBER_BOLETO",
                          "UPDATE VORTA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = DECODE("
                          "SEQUENCIAL_TITULO_RECEBER, 2, 'id-2', NULL), TIPO_REMESSA = NULL"})
    a.db.exec(sql);
  return 0;
}
