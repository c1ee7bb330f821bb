// The JSON answers of the card checkout, the webhooks API and the cattle
// monitoring service, each given to its client as the peer's answer (the
// first byte chooses the client and the answer's HTTP status): whatever
// comes, the client answers its text or raises vorta::Exception - no other
// exception, crash, hang or sanitizer report - and writes no row whose
// value is not text the database takes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzAmbiente.h"
#include "integrations/checkout/Cielo.API.Checkout.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "livestock/purchasing/U_NicePlanetAPI.h"
#include "platform/core/Exceptions.h"

namespace {

vorta::fuzz::Ambiente& Ambiente() {
  static vorta::fuzz::Ambiente& a = []() -> vorta::fuzz::Ambiente& {
    static vorta::fuzz::Ambiente ambiente;
    for (const char* sql : {
             // The webhooks API and its resource of cattle orders.
             "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, TOKEN) "
             "VALUES (30, 'CorvellaWebhooks', 'http://127.0.0.1:9', 'erp', 'segredo')",
             "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
             "NOME_RECURSO, STORED_PROCEDURE) VALUES (31, 30, 'OrdemCompraAnimais', "
             "'OrdemCompraAnimais')",
             // The checkout of order 507, paid by card, every resource on.
             "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, TOKEN) "
             "VALUES (3, 'CHECKOUT', 'http://127.0.0.1:9/links', 'loja', 'segredo-9')",
             "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
             "NOME_RECURSO) VALUES (1, 3, 'CriarLinkPagamento'), (2, 3, "
             "'ConsultarPagamentoIDLink'), (3, 3, 'CancelarTransacao'), (4, 3, "
             "'CapturarTransacao'), (5, 3, 'ExcluirLinkPagamento')",
             "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
             "TIPO_INTEGRACAO_API, ID_INTEGRACAO_API) VALUES (9, 'CARTAO', 'CT', 1, 3)",
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "PESO_LIQUIDO) VALUES (1, 100, 'PICANHA', 1)",
             "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
             "ID_ESPECIE_COBRANCA, SITUACAO, FECHADO) VALUES (507, 507, 1, 9, 'E', 0)",
             "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (1, 507, "
             "1, 10, 30, 'P')",
             // The monitoring service, every resource under its path.
             "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, "
             "DOMINIO) VALUES (7, 'SMGEO', 'http://127.0.0.1:9/api', 'compras', 'segredo', 'f')",
             "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
             "NOME_RECURSO, STORED_PROCEDURE) VALUES (70, 7, 'autenticacao', '/login'), (71, 7, "
             "'pecuarista', '/pecuarista'), (72, 7, 'nfe_nova', '/nfe'), (73, 7, 'vinculo_novo', "
             "'/vinculo')",
             "INSERT INTO VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, "
             "NICEPLANET_ID_API, UTILIZA_INTEGRACAO_NICEPLANET) VALUES (1, 7, 1)",
         })
      ambiente.db.exec(sql);
    return ambiente;
  }();
  return a;
}

}  // namespace

// The schema is loaded before the first input, outside its time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Ambiente();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  vorta::fuzz::Ambiente& a = Ambiente();
  const int estados[] = {200, 201, 400, 403, 500};
  a.status = estados[(data[0] >> 2) % 5];
  a.corpo.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] & 3) {
      case 0: {
        vorta::TConexao conexao;
        int status = 0;
        conexao.RequestJson("CorvellaWebhooks", "I", "OrdemCompraAnimais", "101",
                            R"({"documento":"OrdemCompraAnimais"})", status, "I",
                            data[0] & 0x80 ? "S" : "N");
        break;
      }
      case 1: {
        // One call of the checkout per input, chosen by the high bits: a
        // run costs one exchange, and each call's reader is reached as often.
        const int chamada = (data[0] >> 4) % 6;
        if (chamada == 5) {
          vorta::TCieloCheckout::getCamposJsonString(a.corpo, "status");
          break;
        }
        a.db.exec(
            "UPDATE VORTA_VEN.PEDIDO SET ID_LINK = 'lk-1', ORDER_NUMBER_LINK = 'o-1', "
            "CARTAO_SITUACAO = NULL, CARTAO_DATA_CAPTURA = NULL WHERE SEQUENCIAL_PEDIDO = 507");
        vorta::TCieloCheckout checkout;
        std::string retorno;
        switch (chamada) {
          case 0:
            checkout.CriarLinkPagamento("507", retorno);
            break;
          case 1:
            checkout.ConsultarPagamentoIDLink("507", retorno);
            break;
          case 2:
            checkout.CapturarTransacao("507", retorno);
            break;
          case 3:
            checkout.CancelarTransacao("507", retorno);
            break;
          default:
            checkout.ExcluirLinkPagamento("507", retorno);
            break;
        }
        break;
      }
      default: {
        vorta::tNicePlanetAPI api(vorta::DataModule_Library->Database1);
        std::string retorno;
        if (data[0] & 1)
          api.listarPecuarista("987.654.321-00", "101");
        else if (data[0] & 0x40)
          api.inserirNFe("1", R"({"numero":"1"})", retorno);
        else
          api.inserirVinculo("2", R"({"propriedade":"F-10"})", retorno);
        break;
      }
    }
  } catch (const vorta::Exception&) {
  }
  // Every run starts from the same rows.
  for (const char* sql :
       {"DELETE FROM VORTA_MAT.INTEGRACAO_LOG", "DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO_LOG"})
    a.db.exec(sql);
  return 0;
}
