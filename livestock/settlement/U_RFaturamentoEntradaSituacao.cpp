/*
 * Prints or previews a settlement's promissory notes by feeding the base form's report with a
 * query limited to payment forms whose situation is 'R'. The constructor hands that query to the
 * base class, and showing the form refreshes the entity types and proposes the issuer. Both
 * buttons lead to one routine that loads the data and then chooses printer or preview. The company
 * and settlement come from the current rows of two other forms, so both must exist before a button
 * is clicked.
 */
#include "livestock/settlement/U_RFaturamentoEntradaSituacao.h"

#include "frame/U_Preview.h"
#include "livestock/settlement/U_FaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "platform/report/Banded.h"

namespace vorta {

TF_RFaturamentoEntradaSituacao* F_RFaturamentoEntradaSituacao = nullptr;

namespace {

// One note per real payment form of the settlement, to the seller.
const char* const kSqlFormasReaisEntradaSituacao = R"sql(
SELECT /*PRG# 3424*/ O.ID_ORDEM_COMPRA_GADO, AP.ID_ACERTO_FORMA_PAGAMENTO, AP.ID_ACERTO,
       TO_CHAR(AP.DATA, 'DD/MM/YYYY') DATA, TO_NUMBER(TO_CHAR(AP.DATA, 'DD')) "Dia", AP.VALOR,
       AP.SEQUENCIAL_TITULO_PAGAR, E.NOME, E.RG_INSCRICAO, E.UF, E.CIDADE,
       E.CPF_CNPJ, :PAIS PAIS,
       E.ENDERECO || ' ' || E.NUMERO ENDERECO, A.SEQUENCIAL_NOTA_ENTRADA, A.VALOR_LIQUIDO,
       TO_CHAR(SYSDATE, 'DD/MM/YYYY') "Emissão",
       (SELECT COUNT(*) FROM VORTA_PEC.CARCACA_PESAGEM CP, VORTA_PEC.LOTE_ABATE L
         WHERE L.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
           AND L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) CABECAS,
       'R$' SIFRAO
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AP
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AP.ID_ACERTO
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
 WHERE AP.SITUACAO_PAGAMENTO LIKE 'R'
   AND AP.ID_ACERTO = :ID_ACERTO
 ORDER BY AP.ID_ACERTO_FORMA_PAGAMENTO
)sql";

}  // namespace

TF_RFaturamentoEntradaSituacao::TF_RFaturamentoEntradaSituacao(TComponent* owner)
    : TCF_RFaturamentoEntrada(owner, kSqlFormasReaisEntradaSituacao) {
  F_RFaturamentoEntradaSituacao = this;
  // The base constructor has already run with this flag false, so it affects only text composed
  // from here on.
  EmPortugues = true;
  ppReportNPRelatorio->Name = "ppReportNPRelatorioSituacao";
}

TF_RFaturamentoEntradaSituacao::~TF_RFaturamentoEntradaSituacao() {
  // Clears the global only while it still points here, so destroying an older instance leaves a
  // newer one registered.
  if (F_RFaturamentoEntradaSituacao == this) F_RFaturamentoEntradaSituacao = nullptr;
}

void TF_RFaturamentoEntradaSituacao::FormShow(TObject* Sender) {
  TCF_RFaturamentoEntrada::FormShow(Sender);
  // The document kind is fixed here: Imprime never reads these buttons and uses only the
  // promissory note report.
  for (TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) r->SetEnabled(false);
  Q_Tipo_Entidade->Close();
  Q_Tipo_Entidade->Open();
  // The note names its issuer: the configured one to start with, else the
  // employee the clerk types.
  PropoeEmitente();
}

void TF_RFaturamentoEntradaSituacao::B_ImprimeClick(TObject* Sender) { Imprime(Sender); }
void TF_RFaturamentoEntradaSituacao::B_VisualizaClick(TObject* Sender) { Imprime(Sender); }

void TF_RFaturamentoEntradaSituacao::Imprime(TObject* Sender) {
  const bool impressora = Sender == B_Imprime;
  // Cancelling the dialog returns before any query is opened; a preview skips the dialog.
  if (impressora && !PrintDialog1->Execute()) return;
  AbreDocumentos(
      F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant(),
      F_FaturamentoDetalheSituacao->Q_OutroAcerto->FieldByName("ID_ACERTO")->AsVariant());
  if (impressora) {
    ppReportNPRelatorio->DeviceType = "Printer";
    // The user has already confirmed PrintDialog1 above, so the report must not ask a second time.
    ppReportNPRelatorio->ShowPrintDialog = false;
    ppReportNPRelatorio->Print();
    return;
  }
  VisualizaRelatorio(*ppReportNPRelatorio);
}

}  // namespace vorta
