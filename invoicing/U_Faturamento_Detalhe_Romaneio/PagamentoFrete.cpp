// The freight payments of the romaneio on the "Pagamento Frete" page: the
// list, its checks on posting, and each payment edited in its own dialog.
#include <tuple>

#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_romaneio;

namespace {

// Both outer joins keep a payment in the list when its payer or bank has no match; FANTASIA or
// NOME_BANCO then comes back null. That matters because a payment may be posted with CNPJ_EPEF and
// CHAVE_PIX and no bank at all. The DECODE has no default, so a TIPO_PAGAMENTO other than 0 or 1
// gives a null description. The NVLs turn null amounts and flags into 0 before the form sees them.
constexpr const char* kSqlPagamentoFrete = R"sql(
SELECT PF.ID_ROMANEIO_PAGAMENTO_FRETE, PF.SEQUENCIAL_ROMANEIO,
       PF.ID_RESPONSAVEL_PAGAMENTO, PF.TIPO_PAGAMENTO, PF.VALOR_TOTAL_FRETE, PF.CNPJ_EPEF,
       PF.CODIGO_BANCO, PF.AGENCIA, PF.DIGITO_AGENCIA, PF.CHAVE_PIX,
       NVL(PF.VALOR_CONTRATO, 0) VALOR_CONTRATO,
       NVL(PF.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,
       NVL(PF.TRANSPORTE_ALTO_DESEMPENHO, 0) TRANSPORTE_ALTO_DESEMPENHO,
       NVL(PF.PERMITE_ANTECIPAR_ADIANTAMENTO, 0) PERMITE_ANTECIPAR_ADIANTAMENTO,
       NVL(PF.ANTECIPACAO_PARCELA, 0) ANTECIPACAO_PARCELA, E.FANTASIA,
       DECODE(PF.TIPO_PAGAMENTO, 0, 'Pagamento a Vista', 1, 'Pagamento a Prazo') DESC_PAGAMENTO,
       B.NOME NOME_BANCO
  FROM VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE PF, VORTA_VEN.ENTIDADE E, VORTA_FIN.BANCO B
 WHERE PF.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND E.ID_ENTIDADE (+) = PF.ID_RESPONSAVEL_PAGAMENTO
   AND B.CODIGO_BANCO (+) = PF.CODIGO_BANCO
 ORDER BY PF.ID_ROMANEIO_PAGAMENTO_FRETE
)sql";

// SEQUENCIAL_ROMANEIO is left out, so an edit can't move a payment to another romaneio. The row is
// found by the OLD_ parameter, which carries the key as it was read. Null amounts and flags are
// stored as 0, except ANTECIPACAO_PARCELA, which is written as it stands and becomes 0 only when
// the list reads it back.
constexpr const char* kSqlAlteraPagamentoFrete = R"sql(
UPDATE VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE
   SET ID_RESPONSAVEL_PAGAMENTO = :ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO = :TIPO_PAGAMENTO,
       VALOR_TOTAL_FRETE = :VALOR_TOTAL_FRETE, CNPJ_EPEF = :CNPJ_EPEF,
       CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA,
       CHAVE_PIX = :CHAVE_PIX, VALOR_CONTRATO = NVL(:VALOR_CONTRATO, 0),
       VALOR_ADIANTAMENTO = NVL(:VALOR_ADIANTAMENTO, 0),
       TRANSPORTE_ALTO_DESEMPENHO = NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0),
       PERMITE_ANTECIPAR_ADIANTAMENTO = NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0),
       ANTECIPACAO_PARCELA = :ANTECIPACAO_PARCELA
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE
)sql";

// The key and the romaneio number are ordinary parameters here, so both must already be in the
// record; OnNewRecord puts them there. FANTASIA, DESC_PAGAMENTO and NOME_BANCO come from the joins
// and the DECODE and are never written.
constexpr const char* kSqlInserePagamentoFrete = R"sql(
INSERT INTO VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE,
       SEQUENCIAL_ROMANEIO, ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE,
       CNPJ_EPEF, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CHAVE_PIX, VALOR_CONTRATO,
       VALOR_ADIANTAMENTO, TRANSPORTE_ALTO_DESEMPENHO, PERMITE_ANTECIPAR_ADIANTAMENTO,
       ANTECIPACAO_PARCELA)
VALUES (:ID_ROMANEIO_PAGAMENTO_FRETE, :SEQUENCIAL_ROMANEIO, :ID_RESPONSAVEL_PAGAMENTO,
        :TIPO_PAGAMENTO, :VALOR_TOTAL_FRETE, :CNPJ_EPEF, :CODIGO_BANCO, :AGENCIA,
        :DIGITO_AGENCIA, :CHAVE_PIX, NVL(:VALOR_CONTRATO, 0), NVL(:VALOR_ADIANTAMENTO, 0),
        NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0), NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0),
        :ANTECIPACAO_PARCELA)
)sql";

constexpr const char* kSqlExcluiPagamentoFrete = R"sql(
DELETE FROM VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE
)sql";

// A payment leaves no components or instalments behind.
constexpr const char* kSqlExcluiComponentes = R"sql(
delete from vorta_fis.ROM_COMPONENTES_PAG_FRETE cc
where cc.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE
)sql";

// Like the components, the instalments are matched by the payment's key, so one payment's id
// clears all its rows in a single statement.
constexpr const char* kSqlExcluiParcelas = R"sql(
delete from vorta_fis.ROMANEIO_PAGAMENTO_PRAZO cc
where cc.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE
)sql";

}  // namespace

// The query must stay closed until this method has finished: its AfterOpen handler uses
// B_ModPagFrete and B_ExcluiPagFrete, which are created in the last lines.
void TF_Faturamento_Detalhe_Romaneio::CriaPagamentoFrete() {
  Q_PagamentoFrete = QueryDaTela(this, "Q_PagamentoFrete", kSqlPagamentoFrete);
  Q_PagamentoFrete->SetFieldType("DESC_PAGAMENTO", ftString, 30);
  UPD_PagamentoFrete = AtualizacaoDaQuery(this, "UPD_PagamentoFrete", Q_PagamentoFrete,
                                          {.InsertSQL = kSqlInserePagamentoFrete,
                                           .ModifySQL = kSqlAlteraPagamentoFrete,
                                           .DeleteSQL = kSqlExcluiPagamentoFrete});
  // The key is taken from the sequence as soon as the record is started, not when it is posted, so
  // an abandoned record leaves a gap in the numbering. The romaneio number is copied from the
  // current MainTable row, which must therefore be the right one at that moment.
  Q_PagamentoFrete->OnNewRecord = [this](TDataSet& d) {
    d.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")
        ->SetValue(Variant(ProximoSequencial("VORTA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE")));
    d.FieldByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    // VALOR_CONTRATO starts at 0, a value BeforePost refuses, so a new payment can't be posted
    // until a contract value above zero is entered.
    for (const char* campo : {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO",
                              "PERMITE_ANTECIPAR_ADIANTAMENTO", "ANTECIPACAO_PARCELA"})
      d.FieldByName(campo)->SetValue(Variant(0));
  };
  Q_PagamentoFrete->BeforePost = [this](TDataSet& d) { Q_PagamentoFreteBeforePost(d); };
  Q_PagamentoFrete->BeforeDelete = [this](TDataSet& d) { Q_PagamentoFreteBeforeDelete(d); };
  Q_PagamentoFrete->AfterOpen = [this](TDataSet& d) {
    for (const char* campo : {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"})
      d.FieldByName(campo)->DisplayFormat = ",0.00";
    // Each reopening sets the two buttons again from the rows found. After the last payment is
    // deleted and the list reloaded, both go grey.
    B_ModPagFrete->SetEnabled(!d.IsEmpty());
    B_ExcluiPagFrete->SetEnabled(!d.IsEmpty());
  };
  DS_PagamentoFrete = FonteDe(this, "DS_PagamentoFrete", Q_PagamentoFrete);

  std::tie(CXG_PagamentoFrete, CXG_PagamentoFreteDBTableView1) =
      detalhe_romaneio::Grade(this, "CXG_PagamentoFrete", tbsPagamentoFrete, DS_PagamentoFrete);
  // The grid is for viewing only; changes go through the dialog, which a double-click opens as
  // well.
  CXG_PagamentoFreteDBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] : {std::pair{"FANTASIA", "Responsável Pagamento"},
                               std::pair{"DESC_PAGAMENTO", "Tipo Pagamento"},
                               std::pair{"VALOR_TOTAL_FRETE", "Valor Frete"}}) {
    TcxGridDBColumn* c = CXG_PagamentoFreteDBTableView1->CreateColumn();
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
  }
  CXG_PagamentoFreteDBTableView1->OnDblClick = [this](TObject* s) { B_ModPagFreteClick(s); };
  auto botao = [this](const char* nome, TNotifyEvent clique) {
    auto* b = make<TSpeedButton>(this, nome, tbsPagamentoFrete);
    b->OnClick = std::move(clique);
    return b;
  };
  B_AddPagFrete = botao("B_AddPagFrete", [this](TObject* s) { B_AddPagFreteClick(s); });
  B_ModPagFrete = botao("B_ModPagFrete", [this](TObject* s) { B_ModPagFreteClick(s); });
  B_ExcluiPagFrete = botao("B_ExcluiPagFrete", [this](TObject* s) { B_ExcluiPagFreteClick(s); });
}

void TF_Faturamento_Detalhe_Romaneio::AbrePagamentoFrete() { AbreComRomaneio(Q_PagamentoFrete); }

// GravaEEdita runs before the dialog, so MainTable has been through it by the time NovoRegistro
// starts a record and OnNewRecord copies the romaneio number. The last callback reopens the list,
// which also fetches the joined names for the new row.
void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(TObject*) {
  if (!B_AddPagFrete->Enabled()) return;
  GravaEEdita();
  NoDialogo<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(
      this, [this](auto& f) { f.NovoRegistro(Q_PagamentoFrete); },
      [this] { AbrePagamentoFrete(); });
}

// The grid's double-click calls this directly, without passing through the button, so the enabled
// state and the empty list have to be tested here.
void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(TObject*) {
  if (!B_ModPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  NoDialogo<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(
      this, [this](auto& f) { f.AlteraRegistro(Q_PagamentoFrete); },
      [this] { AbrePagamentoFrete(); });
}

void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(TObject*) {
  if (!B_ExcluiPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  NoDialogo<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(
      this, [this](auto& f) { f.ExcluiRegistro(Q_PagamentoFrete); },
      [this] { AbrePagamentoFrete(); });
}

void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforePost(TDataSet& ds) {
  auto recusa = [](const std::string& texto) { Recusa(texto, mtError); };
  // Null and blanks-only text both count as missing, but a zero does not. This keeps
  // TIPO_PAGAMENTO 0, payment at sight, a valid answer.
  auto vazio = [&ds](const char* campo) {
    TField* f = ds.FieldByName(campo);
    return f->IsNull() || Trim(f->AsString()).empty();
  };
  if (vazio("ID_RESPONSAVEL_PAGAMENTO"))
    recusa("É necessário informar o Responsável Pagamento. Por favor, verifique!");
  if (vazio("TIPO_PAGAMENTO"))
    recusa("É necessário informar o Tipo do Pagamento. Por favor, verifique!");
  if (vazio("VALOR_TOTAL_FRETE"))
    recusa("É necessário informar o Valor Total do Frete. Por favor, verifique!");
  // Two combinations get through the checks below: bank and agency without a CNPJ, or a valid CNPJ
  // with a PIX key and no bank details. The order of the tests decides which message the user sees
  // first.
  const bool semBanco = vazio("CODIGO_BANCO"), semAgencia = vazio("AGENCIA");
  const bool semCNPJ = vazio("CNPJ_EPEF"), semPix = vazio("CHAVE_PIX");
  // A PIX key alone is not enough, since this test doesn't look at it.
  if (semBanco && semAgencia && semCNPJ)
    recusa("É necessário informar o CNPJ da IPEF. Por favor, verifique!");
  if (!semBanco && !semAgencia && !semCNPJ)
    recusa(
        "Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e "
        "\"Agencia\" não forem informados. ");
  // The case with bank, agency and CNPJ all missing was refused above. What remains here, without
  // a PIX key or a CNPJ, is half of the bank details: agency 1234 without a bank fails the first
  // test, a bank without an agency the second.
  if (semPix) {
    if (semBanco && semCNPJ)
      recusa("É obrigatório informar o Código do Banco. Por favor, verifique!");
    if (semAgencia && semCNPJ) recusa("É obrigatório informar a Agência. Por favor, verifique!");
  }
  if (!semCNPJ && semPix)
    recusa(
        "Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo "
        "\"Chave PIX\".");
  // The digits are checked only when a CNPJ was given, because a payment by bank and agency leaves
  // the field blank.
  if (!semCNPJ && !CNPJValido(ds.FieldByName("CNPJ_EPEF")->AsString()))
    recusa("CNPJ Inválido. Por favor, verifique!");
  // The list query reads a null contract value as 0, so null appears here only if the field was
  // cleared or set to null afterwards. Zero and negative values fall to the next test.
  if (ds.FieldByName("VALOR_CONTRATO")->IsNull())
    recusa("É necessário informar o Valor Contrato. Por favor, verifique!");
  if (ds.FieldByName("VALOR_CONTRATO")->AsFloat() <= 0)
    recusa("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!");
}

// Runs before the payment's own DELETE, while its key can still be read from the current row. The
// dependent rows go first, so none is left pointing to a payment that no longer exists.
void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforeDelete(TDataSet& ds) {
  const Variant id = ds.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->Value();
  for (const char* sql : {kSqlExcluiComponentes, kSqlExcluiParcelas})
    ExecutaSQL(sql, {{"ID_ROMANEIO_PAGAMENTO_FRETE", id}});
}

}  // namespace vorta
