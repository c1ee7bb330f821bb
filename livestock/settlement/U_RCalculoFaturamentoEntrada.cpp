/*
 * Prints the plain promissory note for the payment forms in situation R of the settlement open in
 * the detail window. The layout, the issuer lookup and the opening of the data are inherited from
 * TCF_RFaturamentoEntrada; this class supplies its own payment query, whose column names must
 * match those the inherited note reads. Showing the window opens the issuer type and proposes an
 * issuer, and both buttons then go through Imprime.
 */
#include "livestock/settlement/U_RCalculoFaturamentoEntrada.h"

#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "platform/report/Banded.h"

namespace vorta {

TF_RCalculoFaturamentoEntrada* F_RCalculoFaturamentoEntrada = nullptr;

namespace {

// One note per real payment form, on the settlement's own incoming note: a
// settlement with several notes still owes each real payment once.
const char* const kSqlFormasReaisRCalculoFaturamentoEntrada = R"sql(
SELECT /*PRG# 3294*/ F.ID_ACERTO_FORMA_PAGAMENTO, F.ID_ACERTO, TO_CHAR(F.DATA, 'DD/MM/YYYY') DATA,
       TO_NUMBER(TO_CHAR(F.DATA, 'DD')) "Dia", F.VALOR, F.SEQUENCIAL_TITULO_PAGAR, E.NOME,
       PR.INSCRICAO_PRODUTOR RG_INSCRICAO, CI.UF, E.CIDADE,
       E.ENDERECO || ' ' || E.NUMERO ENDERECO,
       CASE WHEN :PAIS = 5860 THEN E.CPF_CNPJ
            ELSE NVL(PR.CNPJ_PROPRIEDADE, E.CPF_CNPJ) END CPF_CNPJ,
       N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, TO_CHAR(SYSDATE, 'DD/MM/YYYY') "Emissão",
       N.VALOR_TOTAL "VALOR NOTA ENTRADA", N.DATA_EMISSAO "EMISSAO NOTA ENTRADA",
       (SELECT SUM(I.QUANTIDADE) FROM VORTA_PEC.ITEM_ESPECIE_NOTA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) CABECAS,
       NVL(IX.CIFRA, 'R$') SIFRAO
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = F.ID_ACERTO
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
  JOIN VORTA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = FO.ID_ENTIDADE
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN VORTA_FIN.INDICE IX ON IX.CODIGO_INDICE = N.CODIGO_INDICE
 WHERE F.ID_ACERTO = :ID_ACERTO
   AND F.SITUACAO_PAGAMENTO = 'R'
 ORDER BY F.ID_ACERTO_FORMA_PAGAMENTO DESC
)sql";

}  // namespace

TF_RCalculoFaturamentoEntrada::TF_RCalculoFaturamentoEntrada(TComponent* owner)
    : TCF_RFaturamentoEntrada(owner, kSqlFormasReaisRCalculoFaturamentoEntrada) {
  F_RCalculoFaturamentoEntrada = this;
  // The base constructor has already built the note, but its texts ask for the language when a
  // page is made, so setting this here still works: month names come out in Portuguese capitals
  // whatever the company's country.
  EmPortugues = true;
  RadioButton2->SetEnabled(false);
  RadioButton3->SetEnabled(false);
}

TF_RCalculoFaturamentoEntrada::~TF_RCalculoFaturamentoEntrada() {
  // Another window may have taken the global pointer meanwhile; it is cleared just when it still
  // names this one.
  if (F_RCalculoFaturamentoEntrada == this) F_RCalculoFaturamentoEntrada = nullptr;
}

void TF_RCalculoFaturamentoEntrada::FormShow(TObject* Sender) {
  TCF_RFaturamentoEntrada::FormShow(Sender);
  Q_Tipo_Entidade->Close();
  Q_Tipo_Entidade->Open();
  // Q_Tipo_Entidade must be open before this call, because NumEdit1Exit reads its ID to check the
  // proposed code.
  PropoeEmitente();
}

void TF_RCalculoFaturamentoEntrada::B_ImprimeClick(TObject* Sender) { Imprime(Sender); }
void TF_RCalculoFaturamentoEntrada::B_VisualizaClick(TObject* Sender) { Imprime(Sender); }

void TF_RCalculoFaturamentoEntrada::Imprime(TObject* Sender) {
  const bool impressora = Sender == B_Imprime;
  // Cancelling the dialog leaves before any query is reopened.
  if (impressora && !PrintDialog1->Execute()) return;
  AbreDocumentos(Variant(EmpresaAtual()),
                 F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  if (!RadioButton1->Checked()) return;
  if (impressora) {
    ppReportNPRelatorio->DeviceType = "Printer";
    // PrintDialog1 has already been answered, so the report must not ask a second time.
    ppReportNPRelatorio->ShowPrintDialog = false;
    ppReportNPRelatorio->Print();
    return;
  }
  VisualizaRelatorio(*ppReportNPRelatorio);
}

}  // namespace vorta
