/*
 * Collects the filters of the settlement list and turns them into the list's three queries.
 * PreparaLista has to open the entity types before a person is searched or validated, because both
 * steps take the type's id from there. Leaving a code field checks the code and stores the
 * entity's id in assessor or proprietario. SpeedButton1Click then uses the typed code to decide
 * whether a filter applies and the stored id as its value, composes each statement from the list's
 * template and opens it.
 */
#include "livestock/settlement/U_FaturamentoPesquisa.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Selecting from DUAL gives one row even if a type is missing, and its id is then null. The column
// aliases double as keys: the callers pass "Assessor" or "Pecuarista" as Tipo to pick the field.
const char* const kSqlTipoEntidade = R"sql(
SELECT /*PRG# 3320*/
       (SELECT MAX(T.ID_TIPO_ENTIDADE) FROM VORTA_VEN.TIPO_ENTIDADE T
         WHERE T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR) "Assessor",
       (SELECT MAX(T.ID_TIPO_ENTIDADE) FROM VORTA_VEN.TIPO_ENTIDADE T
         WHERE T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_PECUARISTA) "Pecuarista"
  FROM DUAL
)sql";

const char* const kSqlEntidadePesquisa = R"sql(
SELECT /*PRG# 3320*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME
  FROM VORTA_VEN.ENTIDADE
 WHERE CODIGO_ENTIDADE = :ENTIDADE
)sql";

// The added row with key 0 means no species filter; FormShow selects it and the search drops the
// species criterion for 0.
const char* const kSqlEspecieGado = R"sql(
SELECT /*PRG# 3320*/ ID_ESPECIE_GADO, DESCRICAO
  FROM VORTA_PEC.ESPECIE_GADO
UNION
SELECT 0, '<Todas>'
  FROM DUAL
 ORDER BY 1
)sql";

// COUNT returns a row even when nothing matches, so the caller reads QUANTIDADE without testing
// for an empty result.
const char* const kSqlRelacionamento = R"sql(
SELECT /*PRG# 3320*/ COUNT(*) QUANTIDADE
  FROM VORTA_VEN.RELACIONAMENTO_ENTIDADE
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
)sql";

const char* const kSqlPesquisaEntidade = R"sql(
 Select distinct e.codigo_entidade "Entidade", e.nome "Nome", e.CPF_CNPJ  from vorta_ven.entidade e, vorta_ven.relacionamento_entidade r  where e.id_entidade = r.id_entidade and r.id_tipo_entidade = :ID_TIPO_ENTIDADE
)sql";

// Only orders with a producer's note, and only fiscal settlements in the
// totals, unless the list shows every record.
const char* const kFiltroNotas =
    "AND EXISTS(SELECT * FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR WHERE NOTA_FISCAL_PRODUTOR.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO)";
// Both fragments depend on aliases in the template they are put into: C for the order in the
// first, a for the settlement in this one.
const char* const kFiltroAcertoFiscal = "and a.situacao_acerto = 'C'";

// Blank or non-numeric text gives 0, which the search takes as "no filter". " 123 " gives 123,
// while "12a" gives 0.
int Codigo(const TEdit* e) { return StrToIntDef(Trim(e->Text()), 0); }

TEdit* EditNumero(TComponent* owner, const std::string& nome, TWinControl* pai,
                  const std::string& rotulo) {
  Rotulo(owner, "lbl" + nome, pai, rotulo);
  auto* e = make<TEdit>(owner, nome, pai);
  e->SetText("0");
  return e;
}

TCheckBox* Caixa(TComponent* owner, const std::string& nome, TWinControl* pai,
                 const std::string& titulo, bool marcada, bool habilitada) {
  auto* c = make<TCheckBox>(owner, nome, pai);
  c->Caption = titulo;
  c->SetChecked(marcada);
  c->SetEnabled(habilitada);
  return c;
}

}  // namespace

TF_FaturamentoPesquisa::TF_FaturamentoPesquisa(TComponent* owner) : TCF_OrdemCompraPesquisa(owner) {
  Caption = "Pesquisa Ordens de Compra";
  Q_Tipo_Entidade = QueryDaTela(this, "Q_Tipo_Entidade", kSqlTipoEntidade);
  Q_Tipo_Entidade->SetFieldType("Assessor", ftFloat);
  Q_Tipo_Entidade->SetFieldType("Pecuarista", ftFloat);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidadePesquisa);
  Q_EspecieGado = QueryDaTela(this, "Q_EspecieGado", kSqlEspecieGado);
  DS_EspecieGado = FonteDe(this, "DS_EspecieGado", Q_EspecieGado);

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Detalhes");
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Período");
  TabSheet3 = Pagina(this, "TabSheet3", PageControl1, "Situação");
  PageControl1->SetActivePage(TabSheet1);

  NumEdit6 = EditNumero(this, "NumEdit6", TabSheet1, "Número OC");
  NumEdit4 = EditNumero(this, "NumEdit4", TabSheet1, "Assessor");
  SpeedButton2 = Botao(this, "SpeedButton2", TabSheet1, "", "Pesquisa assessores");
  Label6 = Rotulo(this, "Label6", TabSheet1, "");
  Rotulo(this, "lblEspecie", TabSheet1, "Espécie");
  // The species filter takes the species list, as the purchase-order
  // search's does.
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", TabSheet1);
  DBLookupComboBox1->ListSource = DS_EspecieGado;
  DBLookupComboBox1->KeyField = "ID_ESPECIE_GADO";
  DBLookupComboBox1->ListField = "DESCRICAO";
  NumEdit5 = EditNumero(this, "NumEdit5", TabSheet1, "Pecuarista");
  SpeedButton3 = Botao(this, "SpeedButton3", TabSheet1, "", "Pesquisa proprietários");
  Label7 = Rotulo(this, "Label7", TabSheet1, "");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  NumEdit4->OnExit = [this](TObject* s) { NumEdit4Exit(s); };
  NumEdit5->OnExit = [this](TObject* s) { NumEdit5Exit(s); };
  LigaF3(NumEdit4, SpeedButton2);
  LigaF3(NumEdit5, SpeedButton3);

  RadioGroup1 = make<TRadioGroup>(this, "RadioGroup1", TabSheet2);
  // The position of each item is its meaning: the search uses the index to pick from its array
  // datas, so a change of order here needs the same change there.
  RadioGroup1->Items.SetItems({"Ordem de Compra", "Abate", "Fechamento", "Emissão"});
  RadioGroup1->SetItemIndex(1);
  CheckBox7 = Caixa(this, "CheckBox7", TabSheet2, "Selecionar Data", true, true);
  Rotulo(this, "lblDataInicial", TabSheet2, "Data Inicial");
  RuzaviDateTimeEdit1 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit1", TabSheet2);
  Rotulo(this, "lblDataFinal", TabSheet2, "Data Final");
  RuzaviDateTimeEdit2 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit2", TabSheet2);
  CheckBox7->OnClick = [this](TObject* s) { CheckBox7Click(s); };
  const std::string hoje = DateToStr(DateOf(Now()));
  RuzaviDateTimeEdit1->SetText(hoje);
  RuzaviDateTimeEdit2->SetText(hoje);

  // As shipped, only received orders can be settled.
  CheckBox1 = Caixa(this, "CheckBox1", TabSheet3, "Pendentes", false, false);
  CheckBox2 = Caixa(this, "CheckBox2", TabSheet3, "Fechadas", false, false);
  CheckBox3 = Caixa(this, "CheckBox3", TabSheet3, "Recebidas", true, true);
  CheckBox4 = Caixa(this, "CheckBox4", TabSheet3, "Calculadas", false, false);
  CheckBox5 = Caixa(this, "CheckBox5", TabSheet3, "Aprovadas", false, false);
  CheckBox6 = Caixa(this, "CheckBox6", TabSheet3, "Canceladas", false, false);

  Atalhos1 = ItemMenu(this, PopupMenu3, "Atalhos1", "Atalhos", "Ctrl+Shift+F1",
                      [this](TObject* s) { Atalhos1Click(s); });
  Atalhos1->Visible = false;
}

// Run this before the user can leave a code field or open a person search, since both read
// Q_Tipo_Entidade. The 6 and 5 are type codes; the ids they lead to are what the relationship
// queries compare.
void TF_FaturamentoPesquisa::PreparaLista() {
  Q_Tipo_Entidade->Close();
  Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_ASSESSOR").SetAsFloat(6);
  Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_PECUARISTA").SetAsFloat(5);
  Q_Tipo_Entidade->Open();
  Q_EspecieGado->Close();
  Q_EspecieGado->Open();
  const std::string hoje = DateToStr(DateOf(Now()));
  RuzaviDateTimeEdit1->SetText(hoje);
  RuzaviDateTimeEdit2->SetText(hoje);
}

// Each show starts without species, adviser or seller. The stored ids are not reset, and need not
// be: with a typed code of 0 the search leaves their criteria out. The order number and the dates
// are not touched here.
void TF_FaturamentoPesquisa::FormShow(TObject* Sender) {
  TCF_OrdemCompraPesquisa::FormShow(Sender);
  DBLookupComboBox1->SetKeyValue(Variant(0.0));
  for (TEdit* e : {NumEdit4, NumEdit5}) e->SetText("0");
  for (TLabel* l : {Label6, Label7}) l->Caption = "";
}

// Switching the dates off empties and disables them; switching them on puts today in both, so a
// period typed earlier is not restored.
void TF_FaturamentoPesquisa::CheckBox7Click(TObject*) {
  const bool datas = CheckBox7->Checked();
  for (TControl* c :
       std::initializer_list<TControl*>{RadioGroup1, RuzaviDateTimeEdit1, RuzaviDateTimeEdit2})
    c->SetEnabled(datas);
  const std::string texto = datas ? DateToStr(DateOf(Now())) : std::string();
  RuzaviDateTimeEdit1->SetText(texto);
  RuzaviDateTimeEdit2->SetText(texto);
}

// Lets the user pick an entity of the given type and puts its code into Edit. Saida is the field's
// own exit handler, called directly so that the name and the stored id follow the new code at once
// instead of when the focus leaves.
void TF_FaturamentoPesquisa::PesquisaEntidade(TEdit* Edit, const char* Tipo,
                                              void (TF_FaturamentoPesquisa::*Saida)(TObject*)) {
  Edit->SetFocus();
  const Variant escolhido = F_PesquisaGlobal5->Open(
      kSqlPesquisaEntidade, 1, "", pgWordSearch, 3, 2,
      {{"ID_TIPO_ENTIDADE", Q_Tipo_Entidade->FieldByName(Tipo)->AsVariant()}});
  // Nothing chosen: the code, name and id stay as they were.
  if (escolhido.IsNull()) return;
  // The value is written without decimals so that Codigo can read it back as an integer: 1234.0
  // becomes "1234".
  Edit->SetText(FormatFloat("0", escolhido.AsFloat()));
  (this->*Saida)(Edit);
}

void TF_FaturamentoPesquisa::SpeedButton2Click(TObject*) {
  PesquisaEntidade(NumEdit4, "Assessor", &TF_FaturamentoPesquisa::NumEdit4Exit);
}

void TF_FaturamentoPesquisa::SpeedButton3Click(TObject*) {
  PesquisaEntidade(NumEdit5, "Pecuarista", &TF_FaturamentoPesquisa::NumEdit5Exit);
}

// Accepts the code only if its entity has a relationship of the type Tipo. Nome and Id are filled
// before that test. A refusal empties the code and the name but not Id, which the search then
// ignores because the empty code counts as 0.
bool TF_FaturamentoPesquisa::ValidaEntidade(TEdit* Edit, TLabel* Nome, const char* Tipo, double& Id,
                                            const char* Recusa) {
  const Variant codigo(Codigo(Edit));
  Nome->Caption =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", codigo).AsString();
  Q_Entidade->Close();
  Q_Entidade->ParamByName("ENTIDADE").SetValue(codigo);
  Q_Entidade->Open();
  Id = NumeroCampo(Q_Entidade, "ID_ENTIDADE");
  // The code only finds the entity; the relationship is looked up by the ids of the entity and of
  // its type.
  auto relacao = AbreQuery(kSqlRelacionamento,
                           {{"ID_ENTIDADE", Variant(Id)},
                            {"ID_TIPO_ENTIDADE", Q_Tipo_Entidade->FieldByName(Tipo)->AsVariant()}});
  if (ValorOuZero(relacao->FieldByName("QUANTIDADE")->Value()) > 0) return true;
  MessageDlg(Recusa, mtInformation, {mbOK});
  Edit->SetText("");
  Nome->Caption = "";
  if (Edit->CanFocus()) Edit->SetFocus();
  return false;
}

// Zero means all advisers and needs no lookup. The id in assessor may be an old one then, as the
// search tests the typed code before using it.
void TF_FaturamentoPesquisa::NumEdit4Exit(TObject*) {
  if (Codigo(NumEdit4) == 0) {
    Label6->Caption = "<Todos>";
    return;
  }
  ValidaEntidade(NumEdit4, Label6, "Assessor", assessor,
                 "O Código selecionado não é um assessor válido! ");
}

void TF_FaturamentoPesquisa::NumEdit5Exit(TObject*) {
  if (Codigo(NumEdit5) == 0) {
    Label7->Caption = "<Todos>";
    return;
  }
  ValidaEntidade(NumEdit5, Label7, "Pecuarista", proprietario,
                 "O Código selecionado não é um pecuarista válido! ");
}

// Rebuilds and reopens the list and its two totals with the same criteria, so that the totals
// match the rows shown. The list's shortcut for showing all records also ends up here.
void TF_FaturamentoPesquisa::SpeedButton1Click(TObject*) {
  TF_FaturamentoEntrada* lista = F_FaturamentoEntrada;
  if (!lista) return;
  TDateTime inicio = DateOf(Now()), fim = DateOf(Now());
  const bool comDatas = CheckBox7->Checked();
  if (comDatas) {
    // Text that is not a date counts as today, on either side. An empty start with an end of
    // tomorrow searches today and tomorrow.
    if (!TryStrToDate(Trim(RuzaviDateTimeEdit1->Text()), inicio)) inicio = DateOf(Now());
    if (!TryStrToDate(Trim(RuzaviDateTimeEdit2->Text()), fim)) fim = DateOf(Now());
    // Checked before any query is closed, so a refused period leaves the current list on screen.
    // Equal dates pass and give a single day.
    if (inicio > fim) {
      MessageDlg("Data Inicial não pode ser menor que a Data Final!", mtWarning, {mbOK});
      return;
    }
  }
  // consultas and modelos are parallel: entry i of one belongs to entry i of the other, and the
  // loop bound of 3 must follow their length.
  TQuery* consultas[] = {lista->MainTable, lista->Q_TotalOrdemCompra, lista->Q_TotalGeral};
  const std::string* modelos[] = {&lista->MainTableOld, &lista->Q_TotalOrdemCompraOld,
                                  &lista->Q_TotalGeralOld};
  // The position decides the parameter: the first pair is bound to SITUACAO1, the sixth to
  // SITUACAO6.
  const std::pair<TCheckBox*, const char*> situacoes[] = {{CheckBox1, "PE"}, {CheckBox2, "FE"},
                                                          {CheckBox3, "RE"}, {CheckBox4, "AC"},
                                                          {CheckBox5, "AP"}, {CheckBox6, "CA"}};
  // Names of the date criteria in the templates, in the order of RadioGroup1's items.
  const char* datas[] = {"ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"};
  for (int i = 0; i < 3; ++i) {
    TQuery* q = consultas[i];
    q->Close();
    // The statement is put together as text and handed to the query once,
    // and only when the criteria chose another: the same search again
    // reopens the statement the query already holds.
    std::string sql = *modelos[i];
    // When every record is to be shown, the markers stay in the text, where SQL reads them as
    // plain comments. Neither marker is contained in the other, so the two replacements cannot
    // disturb each other.
    if (!lista->CheckBox1->Checked()) {
      sql = SubstituiTexto(sql, "/*FILTRO*/", kFiltroNotas);
      sql = SubstituiTexto(sql, "/*FILTRO2*/", kFiltroAcertoFiscal);
    }
    // Without dates the index is -1, which equals no d in the loop below, so all four date
    // criteria are dropped. With "Abate" chosen it is 1 and only ABATE is kept.
    const int data = comDatas ? RadioGroup1->ItemIndex() : -1;
    // An empty combo counts as 0, the same as the "<Todas>" row.
    const double especie =
        DBLookupComboBox1->Text().empty() ? 0 : ValorOuZero(DBLookupComboBox1->KeyValue());
    // The typed codes switch the criteria on, while the values bound further down are the entity
    // ids found when the fields were left.
    const bool porAssessor = Codigo(NumEdit4) != 0, porProprietario = Codigo(NumEdit5) != 0;
    for (int d = 0; d < 4; ++d) sql = AtivaCriterioTexto(sql, {datas[d]}, data == d);
    sql = AtivaCriterioTexto(sql, {"PROPRIETARIO"}, porProprietario);
    sql = AtivaCriterioTexto(sql, {"ASSESSOR"}, porAssessor);
    sql = AtivaCriterioTexto(sql, {"ORDEM"}, Codigo(NumEdit6) != 0);
    sql = AtivaCriterioTexto(sql, {"ESPECIE"}, especie != 0);
    // The new text passes through a TStrings so that both sides are compared as lists of lines,
    // the form in which the query holds its statement.
    TStrings linhas;
    linhas.SetText(sql);
    if (linhas.Lines() != q->SQL.Lines()) q->SQL.SetText(sql);
    // Only the blocks kept carry parameters.
    auto p = [q](const char* nome, const Variant& valor) {
      if (TParam* param = q->Params.FindParam(nome)) param->SetValue(valor);
    };
    p("EMPRESA", lista->Empresa());
    p("ASSESSOR", Variant(assessor));
    p("PROPRIETARIO", Variant(proprietario));
    p("ID_ESPECIE_GADO", Variant(especie));
    p("ID_ORDEM_COMPRA_GADO", Variant(static_cast<double>(Codigo(NumEdit6))));
    p("DATA_INICIO", Variant(inicio));
    p("DATA_FIM", Variant(fim));
    // A situation that is not ticked is bound as null rather than skipped, so no value from an
    // earlier search survives in a reused statement. With only "Recebidas" ticked, SITUACAO3 is
    // "RE" and the other five are null.
    for (int s = 0; s < 6; ++s)
      p(("SITUACAO" + std::to_string(s + 1)).c_str(),
        situacoes[s].first->Checked() ? Variant(situacoes[s].second) : Variant());
    q->Open();
  }
}

void TF_FaturamentoPesquisa::Atalhos1Click(TObject*) {
  // The same login and right as every other way to the shortcuts.
  if (!ConfirmaSupervisorAcerto(this, "LIBERAR_ACERTO", "Atalhos do Faturamento de Entrada"))
    return;
  // Recalculating and showing the rate work on the item and detail screens, so from the search
  // only the list switch and the real settlement are offered. This must come before ShowModal,
  // which blocks until the window closes.
  F_FaturamentoEntradaAtalhos->Habilita(true, true, false, false);
  F_FaturamentoEntradaAtalhos->ShowModal();
}

}  // namespace vorta
