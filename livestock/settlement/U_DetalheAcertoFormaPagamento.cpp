/*
 * Edits one payment-form row in place through the data source handed to the shared layout, so what
 * the clerk types and what the handlers propose land in the same dataset row. Leaving the form
 * code fills its description, dates and locks the due date and proposes the commitment; leaving
 * the percentage works out the value. The base class holds the controls and these rules and asks
 * its descendant, through virtual methods, for the base date, the parameters and the company. The
 * settlement descendant answers from the settlement detail, list and item screens, which must
 * therefore exist while it is open.
 */
#include "livestock/settlement/U_DetalheAcertoFormaPagamento.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_DetalheAcertoFormaPagamento* F_DetalheAcertoFormaPagamento = nullptr;

namespace {

const char* const kSqlEspecieTituloDetalheAcertoFormaPagamento = R"sql(
 SELECT /*PRG# 3312*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO, CONTABILIZAR, CODIGO_FORNECEDOR,
        OBRIGATORIO_RATEIO_CUSTO_PAGAR
   FROM VORTA_FIN.ESPECIE_TITULO
  ORDER BY CODIGO_ESPECIE
)sql";

const char* const kSqlPesquisaForma = R"sql(
SELECT /*PRG# 3312*/ CODIGO_FORMA_PAGAMENTO "Código",DESCRICAO "Descrição" FROM VORTA_MAT.FORMA_PAGAMENTO
)sql";

// DIAS serves twice in DBEdit1Exit: it is added to the base date for the due date, and it decides
// between the cash and the term commitment.
const char* const kSqlDias = R"sql(
SELECT /*PRG# 3312*/ DIAS FROM VORTA_MAT.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO
)sql";

// The company's active financial accounts of the configured group; under a
// unified chart only the leaf accounts of the company or its head office.
const char* const kSqlPesquisaEmpenho = R"sql(
 SELECT X.* FROM( select /*PRG# 3312*/ codigo_empenho "Código", descricao "Descrição" from vorta_ger.empenho   where codigo_grupo_empenho = :GRUPO_EMPENHO    And ativo = 1   And tipo_empenho_financeiro = 1      )X 
  WHERE :UNIFICADO = 0
     OR EXISTS (SELECT 1 FROM vorta_fis.conta_contabil cc
                 WHERE cc.conta = x."Código"
                   AND (cc.codigo_empresa = :CODIGO_EMPRESA
                        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM vorta_fis.filial f
                                                  WHERE f.codigo_empresa_filial = :CODIGO_EMPRESA))
                   AND vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)
)sql";

// The two flags are selected rather than filtered on, so that DBEdit2Exit can tell a deactivated
// commitment from a non-financial one and give each its own message.
const char* const kSqlEmpenho = R"sql(
 Select /*PRG# 3312*/ ativo, tipo_empenho_financeiro from vorta_ger.empenho where codigo_empenho = :codigo_empenho
)sql";

// The commitment as a ledger account of a unified chart: active, financial,
// and a leaf account of the company or of the company it is a branch of.
const char* const kSqlContaValida = R"sql(
SELECT /*PRG# 3331*/ 1 EXISTE
  FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL CC
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND CC.CONTA = E.CODIGO_EMPENHO
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
)sql";

}  // namespace

// Valid means that the query finds at least one row. It does not look at plano_contas_unificado,
// so the caller decides whether the check applies.
bool TCF_DetalheAcertoFormaPagamento::ContaContabilValida(const Variant& Empenho,
                                                          const Variant& Empresa) {
  return !AbreQuery(kSqlContaValida, {{"CODIGO_EMPENHO", Empenho}, {"CODIGO_EMPRESA", Empresa}})
              ->IsEmpty();
}

// The handlers reach the pure virtual methods only when they fire, after the descendant is built;
// calling BaseVencimento, Parametros or Empresa from this constructor would fail. Fonte is kept as
// a plain pointer and must outlive the screen's use of it.
TCF_DetalheAcertoFormaPagamento::TCF_DetalheAcertoFormaPagamento(TComponent* owner,
                                                                 TDataSource* Fonte)
    : TF_DetailGrid5(owner), fonte_(Fonte) {
  Q_EspecieTitulo =
      QueryDaTela(this, "Q_EspecieTitulo", kSqlEspecieTituloDetalheAcertoFormaPagamento);
  DS_EspecieTitulo = FonteDe(this, "DS_EspecieTitulo", Q_EspecieTitulo);
  Rotulo(this, "Label1", this, "Forma Pagamento");
  DBEdit1 = CampoDB(this, "DBEdit1", this, Fonte, "CODIGO_FORMA_PAGAMENTO");
  // A row being changed keeps its form's due date, commitment and the
  // clerk's next field when the code is left as it was: proposing them again
  // would overwrite what the row holds and pull the focus off the field the
  // clerk went to, whose typing was then lost.
  DBEdit1->OnEnter = [this](TObject*) {
    codigoAoEntrar_ = NumeroCampo(Linha(), "CODIGO_FORMA_PAGAMENTO");
  };
  DBEdit1->OnExit = [this](TObject* s) {
    // The shortcut covers dsEdit alone: on a row being inserted, each exit from the code proposes
    // the date and commitment again, even with the same code.
    if (Linha()->State() == dsEdit &&
        NumeroCampo(Linha(), "CODIGO_FORMA_PAGAMENTO") == codigoAoEntrar_)
      return;
    DBEdit1Exit(s);
  };
  SpeedButton12 = Botao(this, "SpeedButton12", this, "", "Pesquisa Forma Pagamento");
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  LigaF3(DBEdit1, SpeedButton12);
  DBText1 = TextoDB(this, "DBText1", this, Fonte, "Forma Pagamento");
  Rotulo(this, "Label2", this, "Vencimento");
  DBEditData = CampoDB(this, "cxDBDateEdit1", this, Fonte, "DATA");
  Rotulo(this, "Label3", this, "Espécie Título");
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", this);
  DBLookupComboBox1->ListSource = DS_EspecieTitulo;
  DBLookupComboBox1->KeyField = "SEQUENCIAL_ESPECIE_TITULO";
  DBLookupComboBox1->ListField = "CODIGO_ESPECIE";
  // The species chosen is the species list's current row, which the row
  // takes when it is posted.
  DBLookupComboBox1->OnCloseUp = [this](TObject*) {
    Q_EspecieTitulo->Locate("SEQUENCIAL_ESPECIE_TITULO", DBLookupComboBox1->KeyValue());
  };
  Rotulo(this, "Label4", this, "Porcentagem");
  DBEdit3 = CampoDB(this, "DBEdit3", this, Fonte, "PERCENTAGEM");
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  Rotulo(this, "Label5", this, "%");
  Rotulo(this, "Label6", this, "Valor");
  DBEdit4 = CampoDB(this, "DBEdit4", this, Fonte, "VALOR");
  Label7 = Rotulo(this, "Label7", this, "Empenho");
  DBEdit2 = CampoDB(this, "DBEdit2", this, Fonte, "CODIGO_EMPENHO");
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  SpeedButton1 = Botao(this, "SpeedButton1", this, "", "Pesquisa Empenho");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  LigaF3(DBEdit2, SpeedButton1);
  DBText2 = TextoDB(this, "DBText2", this, Fonte, "Empenho");
  FirstTabField = DBEdit1;
}

// Reads the data source's dataset at each call, so it follows a change of dataset. The cast is
// unchecked: the source must be bound to a TQuery.
TQuery* TCF_DetalheAcertoFormaPagamento::Linha() const {
  return static_cast<TQuery*>(fonte_->DataSet());
}

void TCF_DetalheAcertoFormaPagamento::TravaVencimento(bool Trava) {
  DBEditData->ReadOnly = Trava;
  DBEditData->SetEnabled(!Trava);
}

// When HabilitaVencimento99 is false, the enabled state stays as it was, so a field disabled by an
// earlier TravaVencimento(true) remains disabled.
void TCF_DetalheAcertoFormaPagamento::LiberaVencimento99() {
  if (HabilitaVencimento99())
    TravaVencimento(false);
  else
    DBEditData->ReadOnly = false;
}

void TCF_DetalheAcertoFormaPagamento::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TQuery* linha = Linha();
  Q_EspecieTitulo->Close();
  Q_EspecieTitulo->Open();
  // The combo's key and the species list's current row are set together, because the species is
  // taken from the list's current row on posting; moving one alone would let them disagree.
  DBLookupComboBox1->SetKeyValue(linha->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsVariant());
  Q_EspecieTitulo->Locate("SEQUENCIAL_ESPECIE_TITULO",
                          linha->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsVariant());
  // A row opened for change gets its lock from the code it already holds, without a new date being
  // proposed. An inserted row is left alone here until DBEdit1Exit sees a code.
  if (linha->State() == dsEdit) {
    if (NumeroCampo(linha, "CODIGO_FORMA_PAGAMENTO") != 99)
      TravaVencimento(true);
    else
      LiberaVencimento99();
  }
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  Label7->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
}

void TCF_DetalheAcertoFormaPagamento::SpeedButton12Click(TObject*) {
  DBEdit1->SetFocus();
  // A cancelled search returns null and leaves the row as it was. A chosen code goes straight to
  // DBEdit1Exit, past the unchanged-code test of OnExit, so picking the same form again does renew
  // its proposals.
  const Variant escolhido = F_PesquisaGlobal5->Open(kSqlPesquisaForma, 1, "", pgSingle, 1, 1);
  if (escolhido.IsNull()) return;
  Linha()->FieldByName("CODIGO_FORMA_PAGAMENTO")->SetValue(escolhido);
  DBEdit1Exit(DBEdit1);
}

// Applies the form code to the row in order: description, due date and its lock, then commitment.
// A code of 0 changes nothing, not even the lock.
void TCF_DetalheAcertoFormaPagamento::DBEdit1Exit(TObject*) {
  TQuery* linha = Linha();
  const double codigo = NumeroCampo(linha, "CODIGO_FORMA_PAGAMENTO");
  if (codigo == 0) return;
  linha->FieldByName("Forma Pagamento")
      ->SetValue(BuscaValorCampo("VORTA_MAT.FORMA_PAGAMENTO", "DESCRICAO", "CODIGO_FORMA_PAGAMENTO",
                                 Variant(codigo)));
  auto dias = AbreQuery(kSqlDias, {{"CODIGO_FORMA_PAGAMENTO", Variant(codigo)}});
  // A form that is not found counts as 0 days for the choice of commitment below, but its due date
  // is not touched.
  const double d = dias->IsEmpty() ? 0 : NumeroCampo(dias.get(), "DIAS");
  if (codigo != 99) {
    // DateOf drops the time of day before the days are added: a base of 10 March with DIAS 30
    // gives 9 April.
    if (!dias->IsEmpty())
      linha->FieldByName("DATA")->SetValue(
          Variant(DateToStr(TDateTime(DateOf(BaseVencimento()) + d))));
    // An unknown code still locks the due date unless the descendant asks for the lock only with a
    // form that was found.
    if (!dias->IsEmpty() || !TravaVencimentoSoComForma()) {
      TravaVencimento(true);
      // The locked date would be the next stop, so the focus skips to the title species, provided
      // the combo can take it.
      if (DBLookupComboBox1->CanFocus()) DBLookupComboBox1->SetFocus();
    }
  } else {
    LiberaVencimento99();
  }
  // Code 99 gets here too: its date is left to the clerk, but its commitment is still proposed.
  if (!PropoeEmpenho()) return;
  Variant conta;
  // A transfer takes its own commitment whatever the days. Otherwise the limit is strict: DIAS 10
  // gives EMPENHO_A_VISTA, and DIAS 11 gives EMPENHO_A_PRAZO.
  if (CompraTransferencia())
    conta = Parametros()->FieldByName("EMPENHO_TRANSFERENCIA")->AsVariant();
  else
    conta = ValorConfiguracao(d > 10 ? "EMPENHO_A_PRAZO" : "EMPENHO_A_VISTA");
  linha->FieldByName("CODIGO_EMPENHO")->SetValue(conta);
  linha->FieldByName("Empenho")->SetValue(
      BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", conta));
}

// UNIFICADO at 0 switches off the leaf-account condition of the search. The chosen code goes
// through DBEdit2Exit, so it meets the same checks as a typed one.
void TCF_DetalheAcertoFormaPagamento::SpeedButton1Click(TObject*) {
  DBEdit2->SetFocus();
  const Variant escolhido =
      F_PesquisaGlobal5->Open(kSqlPesquisaEmpenho, 1, "", pgSingle, 1, 1,
                              {{"GRUPO_EMPENHO", ValorConfiguracao("GRUPO_EMPENHO")},
                               {"UNIFICADO", Variant(plano_contas_unificado == 1 ? 1 : 0)},
                               {"CODIGO_EMPRESA", Empresa()}});
  if (escolhido.IsNull()) return;
  Linha()->FieldByName("CODIGO_EMPENHO")->SetValue(escolhido);
  DBEdit2Exit(DBEdit2);
}

// Fills the description first, then refuses a deactivated or non-financial commitment. A refusal
// shows its message, returns the focus to the field and raises EAbort, so whatever called the
// handler does not carry on. A blank field ends without a check.
void TCF_DetalheAcertoFormaPagamento::DBEdit2Exit(TObject*) {
  TQuery* linha = Linha();
  const double conta = NumeroCampo(linha, "CODIGO_EMPENHO");
  if (conta != 0)
    linha->FieldByName("Empenho")->SetValue(
        BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", Variant(conta)));
  if (Trim(DBEdit2->Text()).empty()) return;
  auto q = AbreQuery(kSqlEmpenho, {{"codigo_empenho", Variant(Trim(DBEdit2->Text()))}});
  if (q->IsEmpty()) return;
  if (NumeroCampo(q.get(), "ativo") == 0) {
    MessageDlg("Empenho Desativado!!", mtWarning, {mbOK});
    DBEdit2->SetFocus();
    throw EAbort();
  }
  if (NumeroCampo(q.get(), "tipo_empenho_financeiro") == 0) {
    MessageDlg("Empenho não ativado para Financeiro!!", mtWarning, {mbOK});
    DBEdit2->SetFocus();
    throw EAbort();
  }
}

// ---- the payment form of a settlement note ----------------------------------

TF_DetalheAcertoFormaPagamento::TF_DetalheAcertoFormaPagamento(TComponent* owner)
    : TCF_DetalheAcertoFormaPagamento(owner, F_ItemFaturamentoDetalhe->DS_FormaPagamento) {
  Caption = "Detalhes da Forma de Pagamento";
  F_DetalheAcertoFormaPagamento = this;
  // The base constructor already ties this field's OnExit to the virtual DBEdit3Exit, so only the
  // entry handler is added here.
  DBEdit3->OnEnter = [this](TObject* s) { DBEdit3Enter(s); };
  // The format is cleared while the value is being typed and put back on leaving. It belongs to
  // the dataset field, so other controls showing VALOR are affected as well.
  DBEdit4->OnEnter = [this](TObject*) { Linha()->FieldByName("VALOR")->DisplayFormat.clear(); };
  DBEdit4->OnExit = [this](TObject*) {
    Linha()->FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  };
}

TF_DetalheAcertoFormaPagamento::~TF_DetalheAcertoFormaPagamento() {
  // The global is cleared only if it still points here; a newer instance that has taken it over
  // keeps it.
  if (F_DetalheAcertoFormaPagamento == this) F_DetalheAcertoFormaPagamento = nullptr;
}

// With FORMA_CALCULO_VENCIMENTO at "A" the days count from the slaughter date in the settlement
// list; with another value they count from the settlement's own DATA.
TDateTime TF_DetalheAcertoFormaPagamento::BaseVencimento() {
  const bool abate =
      F_FaturamentoDetalhe->Q_Parametros->FieldByName("FORMA_CALCULO_VENCIMENTO")->AsString() ==
      "A";
  return TDateTime(abate ? F_FaturamentoEntrada->MainTable->FieldByName("Data Abate")->AsFloat()
                         : F_FaturamentoDetalhe->Q_Acerto->FieldByName("DATA")->AsFloat());
}

bool TF_DetalheAcertoFormaPagamento::CompraTransferencia() {
  return NumeroCampo(F_FaturamentoEntrada->MainTable, "COMPRA_TRANSFERENCIA") != 0;
}

TQuery* TF_DetalheAcertoFormaPagamento::Parametros() { return F_FaturamentoDetalhe->Q_Parametros; }

Variant TF_DetalheAcertoFormaPagamento::Empresa() {
  return F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant();
}

void TF_DetalheAcertoFormaPagamento::FormShow(TObject* Sender) {
  TCF_DetalheAcertoFormaPagamento::FormShow(Sender);
  TQuery* linha = Linha();
  // These are the values before the clerk's changes, taken once per showing; Old_Porcentagem, in
  // contrast, is renewed at each entry into the percentage.
  valor_anterior = NumeroCampo(linha, "VALOR");
  porcentagem_anterior = NumeroCampo(linha, "PERCENTAGEM");
  Old_Porcentagem = linha->FieldByName("PERCENTAGEM")->AsString();
  New_Porcentagem = Old_Porcentagem;
}

void TF_DetalheAcertoFormaPagamento::DBEdit3Enter(TObject*) {
  Old_Porcentagem = Linha()->FieldByName("PERCENTAGEM")->AsString();
}

void TF_DetalheAcertoFormaPagamento::DBEdit3Exit(TObject*) {
  TQuery* linha = Linha();
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  // The new percentage and the occurrence value are stored before the early return below, so they
  // are current even when VALOR is kept.
  New_Porcentagem = linha->FieldByName("PERCENTAGEM")->AsString();
  VvalorOcorrencia = F_FaturamentoDetalhe->ValorOcorrencia(NumeroCampo(linha, "ID_ACERTO"));
  // A settlement marked ACERTO_PESSOA_JURIDICA takes its percentage on the note's value, the
  // others on the settlement's net value.
  const double base = NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 1
                          ? NumeroCampo(F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal, "VALOR")
                          : NumeroCampo(acerto, "VALOR_LIQUIDO");
  // Passing through an unchanged percentage keeps a value the clerk adjusted by hand, such as
  // 333.34 where 33.33% of 1000 would give 333.30. A value of 0 is worked out regardless.
  if (NumeroCampo(linha, "VALOR") != 0 && New_Porcentagem == Old_Porcentagem) return;
  // The occurrences are added to the base before the percentage is applied: 25% on a base of 10000
  // with occurrences of 200 gives 25 * 10200 / 100 = 2550.00.
  linha->FieldByName("VALOR")->SetValue(
      Variant(Redonda(2, NumeroCampo(linha, "PERCENTAGEM") * (base + VvalorOcorrencia) / 100)));
}

}  // namespace vorta
