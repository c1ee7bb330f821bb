/*
 * Gathers the filters for the purchase order list, writes them into the parameters of the list's
 * own query and reopens it. Entity codes, typed or picked, pass through exit handlers that check
 * the entity's type and keep its id in assessor or proprietario; the search sends those ids, not
 * the codes. The two rancher fields share proprietario, so filling one disables the other.
 * Q_Tipo_Entidade, opened in FormShow, must be open before an entity is checked, and F_OrdemCompra
 * must exist when the search runs.
 */
#include "livestock/purchasing/U_OrdemCompraPesquisa.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

TF_OrdemCompraPesquisa* F_OrdemCompraPesquisa = nullptr;

namespace {

// MAX without grouping makes each subquery yield one value, null when the type code is absent, so
// there is exactly one row. The column names "Assessor" and "Pecuarista" are the strings that
// PesquisaEntidade and ValidaEntidade receive as TipoEntidade; rename them together.
const char* const kSqlTipoEntidade = R"sql(
SELECT /*PRG# 3356*/
       (SELECT MAX(T.ID_TIPO_ENTIDADE) FROM VORTA_VEN.TIPO_ENTIDADE T
         WHERE T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR) "Assessor",
       (SELECT MAX(T.ID_TIPO_ENTIDADE) FROM VORTA_VEN.TIPO_ENTIDADE T
         WHERE T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_PECUARISTA) "Pecuarista"
  FROM DUAL
)sql";

const char* const kSqlEntidade = R"sql(
SELECT /*PRG# 3356*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME
  FROM VORTA_VEN.ENTIDADE
 WHERE CODIGO_ENTIDADE = :ENTIDADE
)sql";

// Adds a row with key 0 for no species filter. FormShow selects it by that key, and the search
// sends the same 0 to the list's query.
const char* const kSqlEspecieGado = R"sql(
SELECT /*PRG# 3356*/ ID_ESPECIE_GADO, DESCRICAO
  FROM VORTA_PEC.ESPECIE_GADO
UNION
SELECT 0, '<Todas>'
  FROM DUAL
 ORDER BY 1
)sql";

// Gives one row even when there is no relationship, so ValidaEntidade can read QUANTIDADE
// directly.
const char* const kSqlRelacionamento = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_VEN.RELACIONAMENTO_ENTIDADE
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
)sql";

// The entities of a type for the pickers; the type's id is bound.
const char* const kSqlPesquisaEntidade = R"sql(
 Select distinct e.codigo_entidade "Entidade", e.nome "Nome", e.CPF_CNPJ  from vorta_ven.entidade e, vorta_ven.relacionamento_entidade r  where e.id_entidade = r.id_entidade and r.id_tipo_entidade = :ID_TIPO_ENTIDADE
)sql";

// Blank or non-numeric text counts as 0, which the handlers and the search take as no filter: " 15
// " gives 15, "abc" gives 0.
int Codigo(const TEdit* e) { return StrToIntDef(Trim(e->Text()), 0); }

// Also creates the caption, named after the edit: NumEdit4 gets lblNumEdit4. The initial "0" means
// no filter.
TEdit* EditNumero(TComponent* owner, const std::string& nome, TWinControl* pai,
                  const std::string& rotulo) {
  Rotulo(owner, "lbl" + nome, pai, rotulo);
  auto* e = make<TEdit>(owner, nome, pai);
  e->SetText("0");
  return e;
}

TCheckBox* Caixa(TComponent* owner, const std::string& nome, TWinControl* pai,
                 const std::string& titulo, bool marcada) {
  auto* c = make<TCheckBox>(owner, nome, pai);
  c->Caption = titulo;
  c->SetChecked(marcada);
  return c;
}

}  // namespace

TF_OrdemCompraPesquisa::TF_OrdemCompraPesquisa(TComponent* owner) : TCF_OrdemCompraPesquisa(owner) {
  Caption = "Pesquisa Ordem de Compra";
  Q_Tipo_Entidade = QueryDaTela(this, "Q_Tipo_Entidade", kSqlTipoEntidade);
  Q_Tipo_Entidade->SetFieldType("Assessor", ftFloat);
  Q_Tipo_Entidade->SetFieldType("Pecuarista", ftFloat);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidade);
  Q_EspecieGado = QueryDaTela(this, "Q_EspecieGado", kSqlEspecieGado);
  DS_EspecieGado = FonteDe(this, "DS_EspecieGado", Q_EspecieGado);

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Detalhes");
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Período");
  TabSheet3 = Pagina(this, "TabSheet3", PageControl1, "Situação");
  PageControl1->SetActivePage(TabSheet1);

  NumEdit4 = EditNumero(this, "NumEdit4", TabSheet1, "Assessor");
  SpeedButton2 = Botao(this, "SpeedButton2", TabSheet1, "", "Pesquisa assessores");
  Label6 = Rotulo(this, "Label6", TabSheet1, "");
  NumEdit5 = EditNumero(this, "NumEdit5", TabSheet1, "Pecuarista OC");
  SpeedButton3 = Botao(this, "SpeedButton3", TabSheet1, "", "Pesquisa proprietários");
  Label7 = Rotulo(this, "Label7", TabSheet1, "");
  NumEdit1 = EditNumero(this, "NumEdit1", TabSheet1, "Pecuarista Nota");
  SpeedButton4 = Botao(this, "SpeedButton4", TabSheet1, "", "Pesquisa proprietários");
  Label8 = Rotulo(this, "Label8", TabSheet1, "");
  Rotulo(this, "lblEspecie", TabSheet1, "Espécie");
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", TabSheet1);
  DBLookupComboBox1->ListSource = DS_EspecieGado;
  DBLookupComboBox1->KeyField = "ID_ESPECIE_GADO";
  DBLookupComboBox1->ListField = "DESCRICAO";
  NumEdit6 = EditNumero(this, "NumEdit6", TabSheet1, "Número OC");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  NumEdit4->OnExit = [this](TObject* s) { NumEdit4Exit(s); };
  NumEdit5->OnExit = [this](TObject* s) { NumEdit5Exit(s); };
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  LigaF3(NumEdit4, SpeedButton2);
  LigaF3(NumEdit5, SpeedButton3);
  LigaF3(NumEdit1, SpeedButton4);

  CheckBox7 = Caixa(this, "CheckBox7", TabSheet2, "Selecionar Data", false);
  RadioGroup1 = make<TRadioGroup>(this, "RadioGroup1", TabSheet2);
  // The order must match the datas array in SpeedButton1Click, which is indexed by ItemIndex.
  // Index 1, the initial choice, is "Abate" here and ABATE there.
  RadioGroup1->Items.SetItems({"Ordem de Compra", "Abate", "Fechamento", "Emissão"});
  RadioGroup1->SetItemIndex(1);
  Rotulo(this, "lblDataInicial", TabSheet2, "Data Inicial");
  RuzaviDateTimeEdit1 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit1", TabSheet2);
  Rotulo(this, "lblDataFinal", TabSheet2, "Data Final");
  RuzaviDateTimeEdit2 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit2", TabSheet2);
  // Matches the unchecked CheckBox7; from then on CheckBox7Click switches these three controls.
  for (TControl* c :
       std::initializer_list<TControl*>{RadioGroup1, RuzaviDateTimeEdit1, RuzaviDateTimeEdit2})
    c->SetEnabled(false);
  CheckBox7->OnClick = [this](TObject* s) { CheckBox7Click(s); };

  CheckBox1 = Caixa(this, "CheckBox1", TabSheet3, "Pendentes", true);
  CheckBox2 = Caixa(this, "CheckBox2", TabSheet3, "Fechadas", true);
  CheckBox3 = Caixa(this, "CheckBox3", TabSheet3, "Recebidas", true);
  CheckBox4 = Caixa(this, "CheckBox4", TabSheet3, "Calculadas", false);
  CheckBox5 = Caixa(this, "CheckBox5", TabSheet3, "Aprovadas", false);
  CheckBox6 = Caixa(this, "CheckBox6", TabSheet3, "Canceladas", false);
}

TF_OrdemCompraPesquisa::~TF_OrdemCompraPesquisa() {
  if (F_OrdemCompraPesquisa == this) F_OrdemCompraPesquisa = nullptr;
}

void TF_OrdemCompraPesquisa::FormShow(TObject* Sender) {
  TCF_OrdemCompraPesquisa::FormShow(Sender);
  Q_Tipo_Entidade->Close();
  // The type codes, 6 for the assessor and 5 for the rancher, are turned into ids here. Each later
  // check and picker reads those ids from this open query.
  Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_ASSESSOR").SetAsFloat(6);
  Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_PECUARISTA").SetAsFloat(5);
  Q_Tipo_Entidade->Open();
  Q_EspecieGado->Close();
  Q_EspecieGado->Open();
  const std::string hoje = DateToStr(DateOf(Now()));
  RuzaviDateTimeEdit1->SetText(hoje);
  RuzaviDateTimeEdit2->SetText(hoje);
  DBLookupComboBox1->SetKeyValue(Variant(0.0));
  // The codes go back to 0 but assessor and proprietario keep their old ids. That has no effect on
  // the search, which ignores an id while its code is 0.
  for (TEdit* e : {NumEdit4, NumEdit5, NumEdit1}) e->SetText("0");
  for (TLabel* l : {Label6, Label7, Label8}) l->Caption = "";
}

void TF_OrdemCompraPesquisa::CheckBox7Click(TObject*) {
  const bool datas = CheckBox7->Checked();
  for (TControl* c :
       std::initializer_list<TControl*>{RadioGroup1, RuzaviDateTimeEdit1, RuzaviDateTimeEdit2})
    c->SetEnabled(datas);
  // Checking the box puts today in both dates; unchecking blanks them, and the search then falls
  // back to the server's date.
  const std::string texto = datas ? DateToStr(DateOf(Now())) : std::string();
  RuzaviDateTimeEdit1->SetText(texto);
  RuzaviDateTimeEdit2->SetText(texto);
}

// Lists only entities of the given type, puts the chosen code in Edit and then calls Saida, the
// edit's own exit handler, so that a picked code is validated and its id stored as if it had been
// typed. Nothing changes when the picker returns null.
void TF_OrdemCompraPesquisa::PesquisaEntidade(TEdit* Edit, const char* TipoEntidade,
                                              void (TF_OrdemCompraPesquisa::*Saida)(TObject*)) {
  Edit->SetFocus();
  const Variant escolhido = F_PesquisaGlobal5->Open(
      kSqlPesquisaEntidade, 1, "", pgWordSearch, 3, 2,
      {{"ID_TIPO_ENTIDADE", Q_Tipo_Entidade->FieldByName(TipoEntidade)->AsVariant()}});
  if (escolhido.IsNull()) return;
  // The "0" format writes the code without decimals, as Codigo needs a whole number: 1234.0
  // becomes "1234".
  Edit->SetText(FormatFloat("0", escolhido.AsFloat()));
  (this->*Saida)(Edit);
}

void TF_OrdemCompraPesquisa::SpeedButton2Click(TObject*) {
  PesquisaEntidade(NumEdit4, "Assessor", &TF_OrdemCompraPesquisa::NumEdit4Exit);
}

void TF_OrdemCompraPesquisa::SpeedButton3Click(TObject*) {
  PesquisaEntidade(NumEdit5, "Pecuarista", &TF_OrdemCompraPesquisa::NumEdit5Exit);
}

void TF_OrdemCompraPesquisa::SpeedButton4Click(TObject*) {
  PesquisaEntidade(NumEdit1, "Pecuarista", &TF_OrdemCompraPesquisa::NumEdit1Exit);
}

// Shows the entity's name, stores its id through Id and returns whether it has a relationship of
// the wanted type. Id is overwritten before that check, so it also changes on a refusal; the edit
// is then blanked, which reads as code 0 and keeps the id out of the search.
bool TF_OrdemCompraPesquisa::ValidaEntidade(TEdit* Edit, TLabel* Nome, const char* TipoEntidade,
                                            double& Id, const char* Recusa) {
  const Variant codigo(Codigo(Edit));
  Nome->Caption =
      BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", codigo).AsString();
  Q_Entidade->Close();
  Q_Entidade->ParamByName("ENTIDADE").SetValue(codigo);
  Q_Entidade->Open();
  // An unknown code gives id 0, and the relationship count below is then made for that id.
  Id = Q_Entidade->IsEmpty() ? 0 : ValorOuZero(Q_Entidade->FieldByName("ID_ENTIDADE")->Value());
  auto relacao =
      AbreQuery(kSqlRelacionamento,
                {{"ID_ENTIDADE", Variant(Id)},
                 {"ID_TIPO_ENTIDADE", Q_Tipo_Entidade->FieldByName(TipoEntidade)->AsVariant()}});
  if (ValorOuZero(relacao->FieldByName("QUANTIDADE")->Value()) > 0) return true;
  MessageDlg(Recusa, mtInformation, {mbOK});
  Edit->SetText("");
  Nome->Caption = "";
  if (Edit->CanFocus()) Edit->SetFocus();
  return false;
}

void TF_OrdemCompraPesquisa::NumEdit4Exit(TObject*) {
  // No code means no assessor filter, so nothing is validated and assessor is left as it was.
  if (Codigo(NumEdit4) == 0) {
    Label6->Caption = "<Todos>";
    return;
  }
  ValidaEntidade(NumEdit4, Label6, "Assessor", assessor,
                 "O Código selecionado não é um assessor válido! ");
}

void TF_OrdemCompraPesquisa::RancherExit(TEdit* Edit, TLabel* Nome, TEdit* Outro,
                                         TSpeedButton* OutroBotao) {
  const bool todos = Codigo(Edit) == 0;
  // Done before validation because both rancher fields write to proprietario and only one may hold
  // a code. Typing 15 in NumEdit5 disables NumEdit1 and SpeedButton4; setting it back to 0 and
  // leaving the field enables them again. After a refusal the other pair stays disabled until the
  // blanked field is left once more.
  Outro->SetEnabled(todos);
  Outro->Color = todos ? clWindow : clMenu;
  OutroBotao->SetEnabled(todos);
  if (todos) {
    Nome->Caption = "<Todos>";
    return;
  }
  ValidaEntidade(Edit, Nome, "Pecuarista", proprietario,
                 "O Código selecionado não é um pecuarista válido! ");
}

void TF_OrdemCompraPesquisa::NumEdit5Exit(TObject*) {
  RancherExit(NumEdit5, Label7, NumEdit1, SpeedButton4);
}

void TF_OrdemCompraPesquisa::NumEdit1Exit(TObject*) {
  RancherExit(NumEdit1, Label8, NumEdit5, SpeedButton3);
}

void TF_OrdemCompraPesquisa::SpeedButton1Click(TObject*) {
  TF_OrdemCompra* lista = F_OrdemCompra;
  TQuery* m = lista->MainTable;
  auto p = [m](const char* nome) -> TParam& { return m->ParamByName(nome); };
  // The query is closed while its parameters change; the Open at the end runs it with the new set.
  m->Close();
  p("EMPRESA").SetValue(lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant());
  p("ID_LINHA_PRODUCAO").SetValue(lista->Q_Empresa->FieldByName("ID_LINHA_PRODUCAO")->AsVariant());
  // The code decides, not the stored id: with the field at 0 the parameter is 0 even if assessor
  // still holds an earlier entity.
  p("ASSESSOR").SetAsFloat(Codigo(NumEdit4) != 0 ? assessor : 0);
  p("PROPRIETARIO").SetAsFloat(0);
  p("PROPRIETARIO_NOTA").SetAsFloat(0);
  if (Codigo(NumEdit5) != 0) p("PROPRIETARIO").SetAsFloat(proprietario);
  // Both rancher fields use the PROPRIETARIO parameter, and PROPRIETARIO_NOTA tells them apart.
  // With id 900, a code in NumEdit5 sends 900 and 0, while a code in NumEdit1 sends 900 and 1.
  if (Codigo(NumEdit1) != 0) {
    p("PROPRIETARIO").SetAsFloat(proprietario);
    p("PROPRIETARIO_NOTA").SetAsFloat(1);
  }
  // A combo with no text counts as key 0, the same as choosing '<Todas>'.
  p("ID_ESPECIE_GADO")
      .SetAsFloat(DBLookupComboBox1->Text().empty() ? 0
                                                    : ValorOuZero(DBLookupComboBox1->KeyValue()));
  p("ID_ORDEM_COMPRA_GADO").SetAsFloat(Codigo(NumEdit6));
  TDateTime inicio, fim;
  // Both dates must be readable. If one is blank or invalid the other is dropped too, and both
  // parameters get the server's current day. Times are cut off either way.
  if (TryStrToDate(Trim(RuzaviDateTimeEdit1->Text()), inicio) &&
      TryStrToDate(Trim(RuzaviDateTimeEdit2->Text()), fim)) {
    p("DATA_INICIO").SetValue(Variant(DateOf(inicio)));
    p("DATA_FIM").SetValue(Variant(DateOf(fim)));
  } else {
    const TDateTime hoje = DateOf(DataHoraServidor());
    p("DATA_INICIO").SetValue(Variant(hoje));
    p("DATA_FIM").SetValue(Variant(hoje));
  }
  // Same order as RadioGroup1's items. At most one flag is 1: index 2 with CheckBox7 checked sets
  // FECHAMENTO, and an unchecked box leaves all four at 0, so the dates are sent with no flag
  // selecting a date type.
  const char* datas[] = {"ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"};
  for (int i = 0; i < 4; ++i)
    p(datas[i]).SetAsFloat(CheckBox7->Checked() && RadioGroup1->ItemIndex() == i ? 1 : 0);
  // The position in this table gives the parameter number, so "PE" goes to SITUACAO1 and "CA" to
  // SITUACAO6. Moving a pair moves its code to another parameter.
  const std::pair<TCheckBox*, const char*> situacoes[] = {{CheckBox1, "PE"}, {CheckBox2, "FE"},
                                                          {CheckBox3, "RE"}, {CheckBox4, "AC"},
                                                          {CheckBox5, "AP"}, {CheckBox6, "CA"}};
  // Unchecked boxes send empty text so that a value from an earlier search does not linger. With
  // the initial boxes the six values are PE, FE, RE and three empty ones.
  for (int i = 0; i < 6; ++i)
    p(("SITUACAO" + std::to_string(i + 1)).c_str())
        .SetAsString(situacoes[i].first->Checked() ? situacoes[i].second : "");
  m->Open();
}

}  // namespace vorta
