// Card-paid orders: once their notes are authorised, the payment the
// checkout authorised for the order is captured.
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasMensagemErro.h"
#include "integrations/U_CieloCheckout.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Controls.h"

namespace vorta {

namespace {

// The selected authorised notes whose order is paid by a card kind wired to
// the checkout.
const char* const kSqlVendasCartao = R"sql(
SELECT NF.ID_NOTA_FISCAL, NS.SEQUENCIAL_PEDIDO, V.ESPECIE || ' ' || V.NUMERO_DOCUMENTO DOCUMENTO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_MAT.NOTA_SAIDA NS,
       VORTA_VEN.PEDIDO PD, VORTA_FIN.ESPECIE_COBRANCA EC
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NF.SITUACAO = 'A'
   AND V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
   AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA
   AND EC.TIPO = 'CT'
   AND EC.TIPO_INTEGRACAO_API = 1
 ORDER BY V.NUMERO_DOCUMENTO
)sql";

}  // namespace

void TNFeTransmissao::capturarTransacoesCartao() {
  Owned<TQuery> vendas = AbreQuery(kSqlVendasCartao);
  for (vendas->First(); !vendas->Eof(); vendas->Next()) {
    const double id = vendas->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    const double pedido = vendas->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    try {
      c_.exibirLog("Integração Vendas Cartão - Atualizando valor da transação ..." +
                   vendas->FieldByName("DOCUMENTO")->AsString());
      // One capture takes all that the order's authorised notes came to;
      // the checkout client asks it once per order.
      std::string json;
      const std::string resultado =
          TCieloCheckout().CapturarTransacao(FormatFloat("0", pedido), json);
      if (resultado != "OK") throw Exception(resultado);
      c_.exibirLog("Integração Vendas Cartão - Transação OK", clGreen);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // Back to processing: the next resolve finds it authorised again and
      // retries the capture.
      setarNFeProcessamento(id);
      c_.exibirLog(TraduzMensagemErro(e.what()), clRed);
    }
  }
}

}  // namespace vorta
