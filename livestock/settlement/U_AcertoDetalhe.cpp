/*
 * Shows one settlement under a read-only header bound to the list's current row, and maintains its
 * payment forms in a grid. Showing the form opens Q_FormaPagamento for that row; the three buttons
 * and a double click then go through ComandoFormaPagamento, which makes the item screen, hands it
 * the query and reopens the query afterwards. OnNewRecord gives new rows their key and settlement,
 * and BeforePost completes and checks a row before it is written. F_Acerto must exist before this
 * form is built.
 */
#include "frame/RotinasSequencia.h"
#include "livestock/settlement/U_AcertoDetalhe.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/U_Acerto.h"
#include "livestock/settlement/U_AcertoDetalheItem.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

// Assigned by the list's constructor, not by this class. The item screen takes DS_FormaPagamento
// through it, so it must be set before a payment command runs.
TF_AcertoDetalhe* F_AcertoDetalhe = nullptr;

namespace {

// DATA travels as DD/MM/YYYY text, so the mask here and those of the insert and update must stay
// the same. The sort uses A.DATA, the real date, and not the text: 01/02 comes after 31/01, where
// the text would put it before. The inner joins leave out a payment form whose kind, title species
// or CODIGO_EMPENHO has no match.
const char* const kSqlFormaPagamento = R"sql(
SELECT /*PRG# 7347*/ A.ID_ACERTO_FORMA_PAGAMENTO, A.ID_ACERTO, A.CODIGO_FORMA_PAGAMENTO,
       F.DESCRICAO "Forma Pagamento", A.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE "Especie Titulo",
       E.DESCRICAO "Descrição Espécie Titulo", TO_CHAR(A.DATA, 'DD/MM/YYYY') DATA, A.PERCENTAGEM,
       A.VALOR, A.SEQUENCIAL_TITULO_PAGAR, A.CODIGO_EMPENHO, EM.DESCRICAO "Empenho",
       A.SITUACAO_PAGAMENTO, F.DIAS
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO A
  JOIN VORTA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = A.CODIGO_FORMA_PAGAMENTO
  JOIN VORTA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = A.SEQUENCIAL_ESPECIE_TITULO
  JOIN VORTA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = A.CODIGO_EMPENHO
 WHERE A.ID_ACERTO = :ID_ACERTO
   AND A.SITUACAO_PAGAMENTO = 'C'
 ORDER BY A.DATA
)sql";

// Writes only the columns of the payment form itself; the joined descriptions of the SELECT are
// for display.
const char* const kSqlInsereFormaPagamento = R"sql(
INSERT /*PRG# 7347*/ INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO
  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA,
   PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO)
VALUES
  (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO,
   TO_DATE(:DATA, 'DD/MM/YYYY'), :PERCENTAGEM, :VALOR, :CODIGO_EMPENHO, :SITUACAO_PAGAMENTO)
)sql";

// The row is found by the key it had when it was read. ID_ACERTO and SITUACAO_PAGAMENTO are not in
// the SET, so a change can neither move a payment form to another settlement nor alter its
// situation.
const char* const kSqlAlteraFormaPagamento = R"sql(
UPDATE /*PRG# 7347*/ VORTA_PEC.ACERTO_FORMA_PAGAMENTO
   SET CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO,
       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, DATA = TO_DATE(:DATA, 'DD/MM/YYYY'),
       PERCENTAGEM = :PERCENTAGEM, VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO
)sql";

const char* const kSqlExcluiFormaPagamento = R"sql(
DELETE /*PRG# 7347*/ FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO
)sql";

}  // namespace

TF_AcertoDetalhe::TF_AcertoDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Detalhe Acerto";
  // The list's own data source, so the header follows the list's current row without a query of
  // its own.
  TDataSource* acerto = F_Acerto->DS_MainTable;
  // The header shows the list's row: what the settlement holds is the
  // settlement screens' to change.
  auto campo = [&](const char* nome, TWinControl* pai, const char* rotulo, const char* coluna) {
    // A null rotulo gives an edit without a label, as for the names that follow their code:
    // PROPRIETARIO after CODIGO_ENTIDADE.
    if (rotulo) Rotulo(this, std::string("lbl") + nome, pai, rotulo);
    TDBEdit* e = CampoDB(this, nome, pai, acerto, coluna);
    e->ReadOnly = true;
    return e;
  };
  DBEdit1 = campo("DBEdit1", this, "Data", "DATA");
  DBEdit2 = campo("DBEdit2", this, "Pecuarista", "CODIGO_ENTIDADE");
  DBEdit3 = campo("DBEdit3", this, nullptr, "PROPRIETARIO");
  DBEdit4 = campo("DBEdit4", this, "Propriedade Rural", "ID_PROPRIEDADE_RURAL");
  DBEdit5 = campo("DBEdit5", this, nullptr, "DESCRICAO");
  GroupBox1 = Grupo(this, "GroupBox1", this, "Faturamento");
  DBEdit6 = campo("DBEdit6", GroupBox1, "NFP", "NFP");
  DBEdit7 = campo("DBEdit7", GroupBox1, "Valor Bruto", "VALOR_BRUTO");
  Rotulo(this, "Label10", GroupBox1, "Desconto");
  Rotulo(this, "Label11", GroupBox1, "2.3");
  Rotulo(this, "Label12", GroupBox1, "%");
  DBEdit8 = campo("DBEdit8", GroupBox1, nullptr, "VALOR_FUNRURAL");
  DBEdit9 = campo("DBEdit9", GroupBox1, "ICMS Origem", "ICMS_ORIGEM");
  DBEdit10 = campo("DBEdit10", GroupBox1, "Adiantamentos", "VALOR_ADIANTAMENTO");
  DBEdit11 = campo("DBEdit11", GroupBox1, "IRRF", "VALOR_IRRF");
  DBEdit12 = campo("DBEdit12", GroupBox1, "CSLL", "VALOR_CSLL");
  DBEdit13 = campo("DBEdit13", GroupBox1, "Líquido", "VALOR_LIQUIDO");
  GroupBox2 = Grupo(this, "GroupBox2", this, "Demonstrativo de ICMS");
  DBEdit14 = campo("DBEdit14", GroupBox2, "Data", "DATA_ICMS");
  DBEdit15 = campo("DBEdit15", GroupBox2, "Cidade", "CIDADE_ICMS");
  DBEdit16 = campo("DBEdit16", GroupBox2, "Espécie", "ESPECIE_ICMS");
  DBEdit17 = campo("DBEdit17", GroupBox2, "Série", "SERIE_ICMS");
  DBEdit17->CharCase = ecUpperCase;
  Rotulo(this, "lblDBMemo1", GroupBox2, "Documentos");
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", GroupBox2);
  DBMemo1->bind(acerto, "DOCUMENTO_ICMS");
  DBMemo1->ReadOnly = true;

  Q_FormaPagamento = QueryDaTela(this, "Q_FormaPagamento", kSqlFormaPagamento);
  // Text and not a date because of the TO_CHAR in the SELECT; DD/MM/YYYY takes ten characters.
  Q_FormaPagamento->SetFieldType("DATA", ftString, 10);
  // The SELECT joins four tables, so the statements that write a row are given explicitly and
  // touch only the payment form table.
  Upd_FormaPagamento = AtualizacaoDaQuery(this, "Upd_FormaPagamento", Q_FormaPagamento,
                                          {.InsertSQL = kSqlInsereFormaPagamento,
                                           .ModifySQL = kSqlAlteraFormaPagamento,
                                           .DeleteSQL = kSqlExcluiFormaPagamento});
  Q_FormaPagamento->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("PERCENTAGEM")->DisplayFormat = "##,###,##0.00";
    ds.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  };
  // A new payment form belongs to the settlement, in the situation the list
  // shows, under a key of its own.
  Q_FormaPagamento->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("ID_ACERTO_FORMA_PAGAMENTO")
        ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    // Read from the list's current row, so the list must still stand on the settlement shown here
    // when a payment form is added.
    ds.FieldByName("ID_ACERTO")
        ->SetValue(F_Acerto->MainTable->FieldByName("ID_ACERTO")->AsVariant());
    ds.FieldByName("SITUACAO_PAGAMENTO")->SetValue(Variant("C"));
  };
  // Completes the row from the item screen and then checks it. The exception stops the post, so a
  // row with an invalid account is not written.
  Q_FormaPagamento->BeforePost = [](TDataSet& ds) {
    TF_AcertoDetalheItem* item = F_AcertoDetalheItem;
    if (!item) return;
    // The species is taken from the current row of the lookup query, and only when that query is
    // open, has rows and a choice was made; otherwise the payment form keeps the species it had.
    if (item->Q_EspecieTitulo->Active() && !item->Q_EspecieTitulo->IsEmpty() &&
        !item->DBLookupComboBox1->KeyValue().IsNull())
      ds.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
          ->SetValue(item->Q_EspecieTitulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsVariant());
    // The account is checked only when plano_contas_unificado is 1 and a code was given. The cheap
    // conditions come first, so ContaContabilValida is not called with a null code. The company is
    // the one of the purchase order.
    if (item->plano_contas_unificado == 1 && !ds.FieldByName("CODIGO_EMPENHO")->IsNull() &&
        !TCF_DetalheAcertoFormaPagamento::ContaContabilValida(
            ds.FieldByName("CODIGO_EMPENHO")->AsVariant(),
            F_Acerto->MainTable->FieldByName("Empresa")->AsVariant()))
      throw Exception(
          "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
  };
  DS_FormaPagamento = make<TDataSource>(this, "DS_FormaPagamento");
  DS_FormaPagamento->SetDataSet(Q_FormaPagamento);

  GroupBox3 = Grupo(this, "GroupBox3", this, "Pagamento");
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", GroupBox3);
  DBGrid1->SetDataSource(DS_FormaPagamento);
  DBGrid1->ReadOnly = true;
  for (const char* c :
       {"Forma Pagamento", "Descrição Espécie Titulo", "PERCENTAGEM", "DATA", "VALOR"})
    DBGrid1->AddColumn(c);
  SpeedButton1 = Botao(this, "SpeedButton1", GroupBox3, "", "Inclui Forma Pagamento");
  SpeedButton5 = Botao(this, "SpeedButton5", GroupBox3, "", "Altera Forma Pagamento");
  SpeedButton2 = Botao(this, "SpeedButton2", GroupBox3, "", "Exclui Forma Pagamento");
  // The three buttons share one handler, which tells them apart by the sender.
  for (TSpeedButton* b : {SpeedButton1, SpeedButton5, SpeedButton2})
    b->OnClick = [this](TObject* s) { ComandoFormaPagamento(s); };
  // Passes the change button as the sender, so a double click counts as a change.
  DBGrid1->OnDblClick = [this](TObject*) { ComandoFormaPagamento(SpeedButton5); };
  B_Novo->SetVisible(false);
}

TF_AcertoDetalhe::~TF_AcertoDetalhe() {
  if (F_AcertoDetalhe == this) F_AcertoDetalhe = nullptr;
}

// Also run after each item command: reading again brings the joined descriptions and the date
// order, which a row just posted does not have by itself.
void TF_AcertoDetalhe::AbreFormaPagamento() {
  Q_FormaPagamento->Close();
  Q_FormaPagamento->ParamByName("ID_ACERTO")
      .SetValue(F_Acerto->MainTable->FieldByName("ID_ACERTO")->AsVariant());
  Q_FormaPagamento->Open();
}

void TF_AcertoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // The same form is shown for one settlement after another, so the payment forms are read again
  // at each showing.
  AbreFormaPagamento();
}

void TF_AcertoDetalhe::ComandoFormaPagamento(TObject* Sender) {
  // The first button's state stands for all three commands. The double click needs this test
  // because it arrives here without passing through a button.
  if (!SpeedButton1->Enabled()) return;
  TQuery* linha = F_Acerto->MainTable;
  // A settlement still being inserted is saved first, so that payment forms do not refer to one
  // the database does not have yet; the row then goes back into edit.
  if (linha->State() == dsInsert) {
    Grava();
    linha->Edit();
  }
  F_AcertoDetalheItem = make<TF_AcertoDetalheItem>(this, "F_AcertoDetalheItem");
  // Runs on every way out, also when the item screen throws. The pointer must not outlive the
  // screen, because BeforePost reads its controls whenever the pointer is set.
  ScopeExit depois([this, linha] {
    F_AcertoDetalheItem->Free();
    F_AcertoDetalheItem = nullptr;
    AbreFormaPagamento();
    // Puts the settlement back into edit if the item command left it in browse; an empty list has
    // no row to edit.
    if (linha->State() == dsBrowse && !linha->IsEmpty()) linha->Edit();
  });
  // The item screen works on the current row of the query it is given. A sender other than the
  // first two buttons means deletion, which is skipped when there are no payment forms.
  if (Sender == SpeedButton1)
    F_AcertoDetalheItem->NovoRegistro(Q_FormaPagamento);
  else if (Sender == SpeedButton5)
    F_AcertoDetalheItem->AlteraRegistro(Q_FormaPagamento);
  else if (!Q_FormaPagamento->IsEmpty())
    F_AcertoDetalheItem->ExcluiRegistro(Q_FormaPagamento, true);
}

}  // namespace vorta
