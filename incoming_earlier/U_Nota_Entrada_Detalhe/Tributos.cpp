// The tab "Imp&ostos": the note's ICMS/IPI/PIS/COFINS/ISS lines, made on
// the server from the items for each nature of operation and completed by
// hand with exempt or other amounts, and the other (mostly withheld) taxes
// the clerk types. The lines' own rules are the tax dialogs' and the tax
// routines' the current screen uses too.
#include <string>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Outra_Tributacao.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Tributacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

using detalhe_entrada_antiga::EmEdicao;

// A freight note keeps its ISS among the other taxes.
constexpr const char* kSqlGridTributacao = R"sql(
select /*PRG #1754*/ decode(v.codigo_tipo_imposto, 1, decode(c.codigo_pais_empresa,5860,'IVA','ICMS'),2,'IPI',3,'PIS',4,'COFINS',11,'ISS') TIPO_IMPOSTO, v.*
  from vorta_mat.v_tributacao_entrada v, vorta.config_vorta c
 where v.sequencial_nota_entrada = :sequencial_nota_entrada
   and ((:frete = 0 and v.codigo_tipo_imposto in (1, 2, 3, 4, 11))
     or (:frete = 1 and v.codigo_tipo_imposto in (1, 2, 3, 4)))
   and v.codigo_tipo_tributacao in (1, 2, 3, 4, 5)
 order by TIPO_IMPOSTO
)sql";

// Outside Brazil every tax of the note is one of these.
constexpr const char* kSqlOutraTributacao = R"sql(
select /*PRG #1754*/ v.*, t.descricao nome_imposto, t.retencao_fonte, t.base_calculo_cumulativa,
       t.tipo_aliquota_imp_retencao
  from vorta_mat.v_tributacao_entrada v, vorta_fis.tipo_imposto t
 where t.codigo_tipo_imposto = v.codigo_tipo_imposto
   and v.sequencial_nota_entrada = :sequencial_nota_entrada
   and v.codigo_tipo_tributacao = 1
   and (((:codigo_pais = 55) and (v.codigo_tipo_imposto not in (1,2,3,4,11)) or (:codigo_pais <> 55)) OR ((:frete = 1) AND (v.codigo_tipo_imposto NOT IN (1,2,3,4))))
 order by v.sequencial_tributacao_entrada
)sql";

// Looks at the table without filtering by tax type, so a single typed line of another tax is
// enough for the note to count as having taxes.
constexpr const char* kSqlExisteTributacao = R"sql(
SELECT 1 FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Several taxes usually share one nature, so DISTINCT keeps each code once in the box. No order is
// asked for: the first entry is whichever the server returns first.
constexpr const char* kSqlNaturezasDaNota = R"sql(
SELECT /*PRG #1754*/ DISTINCT codigo_natureza_operacao FROM VORTA_MAT.tributacao_entrada WHERE (sequencial_nota_entrada = :nota)
)sql";

// The country code decides which taxes kSqlOutraTributacao lists, and it is handed on to the check
// made before such a tax is posted.
constexpr const char* kSqlPaisDaEmpresa = R"sql(
SELECT P.CODIGO_PAIS FROM VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS P
 WHERE P.ID_PAIS = E.ID_PAIS AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The block commits by itself, so pending work of the same session is committed with it and cannot
// be rolled back afterwards. Keep it out of steps that must succeed or fail together.
constexpr const char* kSqlGeraItensNota = R"sql(
BEGIN vorta_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota); COMMIT; END;
)sql";

// The name feeds the label beside the box; the type (DE, FE or EI) is what Edit1Exit compares with
// the states of company and issuer.
constexpr const char* kSqlNomeNatureza = R"sql(
SELECT NOME, TIPO_NATUREZA FROM VORTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
)sql";

// Entry natures; outside freight notes only those of the states of the
// company and the issuer.
constexpr const char* kSqlPesquisaNatureza = R"sql(
SELECT /*PRG #1754*/ NOME "Descrição", CODIGO_NATUREZA_OPERACAO "Código"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND (:TIPO_NATUREZA IS NULL OR TIPO_NATUREZA = :TIPO_NATUREZA)
   AND UPPER(NOME) LIKE UPPER(:wordsearch)
 ORDER BY NOME
)sql";

}  // namespace

// Builds the tab and wires its events while both queries are still closed. Data arrives later,
// through EntraAbaImpostos or a button that calls AtualizaGridsTributacao.
void TF_Nota_Entrada_Detalhe::CriaTributos() {
  TabSheetImpostos = Pagina(this, "TabSheetImpostos", PageControl1, "Imp&ostos");
  GroupBox1 = Grupo(this, "GroupBox1", TabSheetImpostos, "ICMS/IPI/PIS/COFINS/ISS");
  TGroupBox* grupoIcms = GroupBox1;
  Panel8 = Painel(this, "Panel8", grupoIcms, alTop);
  Edit1 = make<TComboBox>(this, "Edit1", Panel8);
  RotuloDe(this, "lblEdit1", Edit1, "Natureza Operação");
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Label32 = Rotulo(this, "Label32", Panel8, "");
  SpeedButton1 = Botao(this, "SpeedButton1", Panel8, "", "Pesquisa Natureza Operação");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  LigaF3(Edit1, SpeedButton1);
  b_gera_tributacao = Botao(this, "b_gera_tributacao", Panel8, "Processar");
  b_gera_tributacao->OnClick = [this](TObject* s) { b_gera_tributacaoClick(s); };
  PanelBotoesTributacao = Painel(this, "PanelBotoesTributacao", grupoIcms, alRight);
  b_adiciona_tributacao = Botao(this, "b_adiciona_tributacao", PanelBotoesTributacao, "Adiciona");
  b_adiciona_tributacao->OnClick = [this](TObject* s) { b_adiciona_tributacaoClick(s); };
  b_exclui_tributacao = Botao(this, "b_exclui_tributacao", PanelBotoesTributacao, "Exclui");
  b_exclui_tributacao->OnClick = [this](TObject* s) { b_exclui_tributacaoClick(s); };

  Q_Grid_Tributacao = QueryDaTela(this, "Q_Grid_Tributacao", kSqlGridTributacao);
  // The query reads a view, and changes go to the server through these three statements. The
  // delete statement is the same one the other taxes use.
  Upd_Grid_Tributacao = AtualizacaoDaQuery(this, "Upd_Grid_Tributacao", Q_Grid_Tributacao,
                                           {.InsertSQL = kSqlInsereTributacaoEntrada,
                                            .ModifySQL = kSqlAlteraTributacaoEntrada,
                                            .DeleteSQL = kSqlExcluiTributacaoEntrada});
  ds_grid_tributacao = FonteDe(this, "ds_grid_tributacao", Q_Grid_Tributacao);
  Q_Grid_Tributacao->BeforePost = [this](TDataSet& d) { Q_Grid_TributacaoBeforePost(d); };
  // Each move to another line decides afresh whether that line may be removed.
  ds_grid_tributacao->OnDataChange = [this](TDataSource&, TField*) {
    ds_grid_tributacaoDataChange();
  };
  DBGrid4 = make<TDBGrid>(this, "DBGrid4", grupoIcms);
  DBGrid4->SetDataSource(ds_grid_tributacao);
  // Lines are not typed into the grid: they go through the dialog, whose posts pass through the
  // BeforePost rule.
  DBGrid4->ReadOnly = true;
  for (auto [campo, titulo] : {std::pair{"TIPO_IMPOSTO", "Imposto"},
                               {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
                               {"DESCRICAO_NATUREZA_OPERACAO", "Descrição"},
                               {"TRIBUTACAO", "Tributação"},
                               {"BASE_CALCULO", "Base Cálculo"},
                               {"ALIQUOTA", "Alíquota"},
                               {"IMPOSTO_CREDITADO", "Imposto Creditado"},
                               {"OBSERVACOES", "Observações"}})
    DBGrid4->AddColumn(campo)->Title.Caption = titulo;
  DBGrid4->OnClick = [this](TObject* s) { DBGrid4CellClick(s); };
  DBGrid4->OnKeyPress = [this](TObject* s, TChar& Key) { DBGrid4KeyPress(s, Key); };
  PopupMenuTributacao = make<TPopupMenu>(this, "PopupMenuTributacao");
  MenuItem1 = MakeMenuItem(this, "MenuItem1", "Adiciona", TextToShortCut("Ins"),
                           [this](TObject* s) { b_adiciona_tributacaoClick(s); });
  MenuItem3 = MakeMenuItem(this, "MenuItem3", "Exclui", TextToShortCut("Ctrl+Del"),
                           [this](TObject* s) { b_exclui_tributacaoClick(s); });
  // The menu brings the Ins and Ctrl+Del shortcuts, which reach the same handlers as the buttons.
  // The state of buttons and menu items therefore has to be kept alike.
  for (TMenuItem* m : {MenuItem1, MenuItem3}) PopupMenuTributacao->Add(m);
  DBGrid4->PopupMenu = PopupMenuTributacao;

  auto* grupoOutros = Grupo(this, "GroupBox2", TabSheetImpostos, "Outros Impostos");
  auto* botoesOutros = Painel(this, "PanelBotoesOutros", grupoOutros, alRight);
  b_add_tributacao = Botao(this, "b_add_tributacao", botoesOutros, "Adiciona");
  b_add_tributacao->OnClick = [this](TObject* s) { b_add_tributacaoClick(s); };
  b_modifica_tributacao = Botao(this, "b_modifica_tributacao", botoesOutros, "Modifica");
  b_modifica_tributacao->OnClick = [this](TObject* s) { b_modifica_tributacaoClick(s); };
  b_del_tributacao = Botao(this, "b_del_tributacao", botoesOutros, "Exclui");
  b_del_tributacao->OnClick = [this](TObject* s) { b_del_tributacaoClick(s); };
  Q_Outra_Tributacao = QueryDaTela(this, "Q_Outra_Tributacao", kSqlOutraTributacao);
  Upd_Outra_Tributacao = AtualizacaoDaQuery(this, "Upd_Outra_Tributacao", Q_Outra_Tributacao,
                                            {.InsertSQL = kSqlInsereOutraTributacaoEntrada,
                                             .ModifySQL = kSqlAlteraOutraTributacaoEntrada,
                                             .DeleteSQL = kSqlExcluiTributacaoEntrada});
  DS_Outra_Tributacao = FonteDe(this, "DS_Outra_Tributacao", Q_Outra_Tributacao);
  // Takes both datasets by reference, so it has to come after the second query is created.
  LigaDatasetsTributacao(*this, *Q_Grid_Tributacao, *Q_Outra_Tributacao);
  Q_Outra_Tributacao->BeforePost = [this](TDataSet& d) { Q_Outra_TributacaoBeforePost(d); };
  Q_Outra_Tributacao->AfterPost = [this](TDataSet& d) { Q_Outra_TributacaoAfterPost(d); };
  Q_Outra_Tributacao->AfterScroll = [this](TDataSet& d) { Q_Outra_TributacaoAfterScroll(d); };
  DBGrid5 = make<TDBGrid>(this, "DBGrid5", grupoOutros);
  DBGrid5->SetDataSource(DS_Outra_Tributacao);
  DBGrid5->ReadOnly = true;
  for (auto [campo, titulo] : {std::pair{"NOME_IMPOSTO", "Imposto"},
                               {"BASE_CALCULO", "Base Cálculo"},
                               {"ALIQUOTA", "Alíquota"},
                               {"IMPOSTO_CREDITADO", "Valor"}})
    DBGrid5->AddColumn(campo)->Title.Caption = titulo;
  // A double click arrives whatever the state of the button; b_modifica_tributacaoClick does the
  // checking.
  DBGrid5->OnDblClick = [this](TObject* s) { b_modifica_tributacaoClick(s); };
  PopupMenuOutraTributacao = make<TPopupMenu>(this, "PopupMenuOutraTributacao");
  AdicionaOutra1 = MakeMenuItem(this, "AdicionaOutra1", "Adiciona", TextToShortCut("Ins"),
                                [this](TObject* s) { b_add_tributacaoClick(s); });
  ModificaOutra1 = MakeMenuItem(this, "ModificaOutra1", "Modifica", TextToShortCut("Enter"),
                                [this](TObject* s) { b_modifica_tributacaoClick(s); });
  ExcluiOutra1 = MakeMenuItem(this, "ExcluiOutra1", "Exclui", TextToShortCut("Ctrl+Del"),
                              [this](TObject* s) { b_del_tributacaoClick(s); });
  for (TMenuItem* m : {AdicionaOutra1, ModificaOutra1, ExcluiOutra1})
    PopupMenuOutraTributacao->Add(m);
  DBGrid5->PopupMenu = PopupMenuOutraTributacao;

  // One instance of each dialog serves all calls, so whatever a call changes on it is still there
  // at the next one. The click handlers use both without a null test, which is why they are made
  // here.
  F_Nota_Entrada_Detalhe_Tributacao = make<TF_Nota_Entrada_Detalhe_Tributacao>(
      this, "F_Nota_Entrada_Detalhe_Tributacao", nullptr, this);
  F_Nota_Entrada_Detalhe_Outra_Tributacao = make<TF_Nota_Entrada_Detalhe_Outra_Tributacao>(
      this, "F_Nota_Entrada_Detalhe_Outra_Tributacao", nullptr, this);
}

// The tab is looked up by name, so a screen built without it simply answers false, just as a
// hidden tab does.
bool TF_Nota_Entrada_Detalhe::AbaItensVisivel() const {
  auto* itens = dynamic_cast<TTabSheet*>(FindComponent("TabSheetItens"));
  return itens && itens->TabVisible;
}

// The tax routine receives just the note's key and works on what is stored, so typed values must
// be saved before it runs. Saving may take the note out of editing; the second Edit lets the clerk
// carry on.
void TF_Nota_Entrada_Detalhe::GravaNotaAntes() {
  TQuery* n = Nota();
  if (!EmEdicao(n)) n->Edit();
  Grava();
  if (!EmEdicao(n)) n->Edit();
}

// Turns the text into the number the queries expect: "5102" gives 5102, while "abc" or a blank
// gives null. A null matches no nature in kSqlNomeNatureza, so text that is not a number ends as a
// nonexistent CFOP.
Variant TF_Nota_Entrada_Detalhe::NaturezaDoCombo() {
  double natureza = 0;
  if (!TryStrToFloat(Trim(Edit1->Text()), natureza)) return Variant();
  return Variant(natureza);
}

Variant TF_Nota_Entrada_Detalhe::Observacao_Imposto(const Variant& codigo_empresa,
                                                    const Variant& tributacao,
                                                    const Variant& tipo_imposto,
                                                    const Variant& natureza) {
  return ObservacaoImpostoEntrada(codigo_empresa, tributacao, tipo_imposto, natureza);
}

// The order matters: lines are generated if there are none, the box is filled from them, its first
// nature is chosen, and the grids are opened last because they need a nature in the box.
void TF_Nota_Entrada_Detalhe::EntraAbaImpostos() {
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // Entering the tab generates lines just for a note that has none; existing ones, generated or
  // typed, are left as they are.
  if (AbreQuery(kSqlExisteTributacao, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->IsEmpty())
    RegeraTributacaoNotaEntrada(nota);
  PreencheListaNatureza();
  Edit1->SetText(Edit1->Items.Count() == 0 ? std::string() : Edit1->Items[0]);
  // With a blank box the refresh below returns at once and never reaches Edit1Exit, so the old
  // name has to be cleared here.
  if (Trim(Edit1->Text()).empty()) Label32->Caption.clear();
  AtualizaGridsTributacao();
}

// Reopens both grids for the current note and then brings box, label and buttons in line with
// them. It is run after each step that adds, removes or regenerates lines of the first grid.
void TF_Nota_Entrada_Detalhe::AtualizaGridsTributacao() {
  const std::string natureza = Trim(Edit1->Text());
  // A blank nature leaves both queries as they were, possibly closed. Callers that need them open
  // have to put something in the box first.
  if (natureza.empty()) return;
  TQuery* n = Nota();
  Q_Grid_Tributacao->Close();
  Q_Grid_Tributacao->ParamByName("sequencial_nota_entrada")
      .SetValue(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  // The flag moves the ISS line between the grids: with 0, type 11 is listed in this one; with 1
  // it is left out here and kSqlOutraTributacao picks it up.
  Q_Grid_Tributacao->ParamByName("frete").SetValue(
      Variant(ValorOuZero(n->FieldByName("EH_FRETE")->Value())));
  Q_Grid_Tributacao->Open();
  ReabreOutraTributacao();
  // A nature of 0 is enough to open the grids but not to generate lines.
  b_gera_tributacao->SetEnabled(natureza != "0");
  // The box follows the line the grid opened on, which may carry another nature than the one
  // typed.
  if (!Q_Grid_Tributacao->IsEmpty())
    Edit1->SetText(Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
  // Setting the text does not run the exit handler, so it is called to renew the label and check
  // the nature. It can abort, so a caller's later steps may not run.
  if (!Trim(Edit1->Text()).empty()) Edit1Exit(Edit1);
}

// Kept apart from the first grid because it needs the country of the note's company, which is
// looked up anew at each opening.
void TF_Nota_Entrada_Detalhe::ReabreOutraTributacao() {
  TQuery* n = Nota();
  auto pais =
      AbreQuery(kSqlPaisDaEmpresa, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  Q_Outra_Tributacao->Close();
  Q_Outra_Tributacao->ParamByName("sequencial_nota_entrada")
      .SetValue(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  // With no country found the parameter is null, and neither comparison with 55 holds in SQL.
  // Lines then come through the freight branch alone.
  Q_Outra_Tributacao->ParamByName("codigo_pais")
      .SetValue(pais->IsEmpty() ? Variant() : pais->Fields(0)->Value());
  Q_Outra_Tributacao->ParamByName("frete").SetValue(
      Variant(ValorOuZero(n->FieldByName("EH_FRETE")->Value())));
  Q_Outra_Tributacao->Open();
}

// Checks the nature in the box and shows its name. It runs on leaving the box and is also called
// after a search, a refresh or a change of the list, so it must cope with a box that cannot take
// the focus.
void TF_Nota_Entrada_Detalhe::Edit1Exit(TObject*) {
  const std::string natureza = Trim(Edit1->Text());
  b_gera_tributacao->SetEnabled(!natureza.empty() && natureza != "0");
  if (natureza.empty()) {
    Label32->Caption.clear();
    return;
  }
  // Refused with the focus back in the box; run by the grid's refresh while
  // the box cannot take it, the nature is only told.
  auto recusa = [this](const std::string& mensagem) {
    // The message comes first; Abort then ends the running action without a second one. It is
    // skipped when the box cannot be focused, so code after a call to recusa can still run.
    MessageDlg(mensagem, mtError, {mbOK});
    if (Edit1->CanFocus()) {
      Edit1->SetFocus();
      Abort();
    }
  };
  TQuery* n = Nota();
  auto nome = AbreQuery(kSqlNomeNatureza, {{"CODIGO_NATUREZA_OPERACAO", NaturezaDoCombo()}});
  if (nome->IsEmpty()) {
    Label32->Caption.clear();
    recusa("CFOP inexistente !");
    // Reached when recusa did not abort: without a row there is no type or name to read below.
    return;
  }
  const std::string tipo = nome->FieldByName("TIPO_NATUREZA")->AsString();
  const std::string ufEmpresa = n->FieldByName("UF_EMPRESA")->AsString();
  const std::string ufEmitente = n->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
  // The same country code for which the first grid's query says IVA instead of ICMS. Without the
  // main screen at hand the company is taken as not abroad, and the state check applies.
  const bool exterior =
      F_Nota_Entrada &&
      ValorOuZero(F_Nota_Entrada->Q_ConfigVorta->FieldByName("CODIGO_PAIS_EMPRESA")->Value()) ==
          5860;
  if (ValorOuZero(n->FieldByName("EH_FRETE")->Value()) == 0 && !exterior) {
    // One type fits each pair of states. For a company in SP, an issuer in SP requires DE, an
    // issuer in RJ requires FE, and an issuer marked EX requires EI.
    if (ufEmpresa == ufEmitente && tipo != "DE")
      recusa("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
    else if (ufEmitente == "EX" && tipo != "EI")
      recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
    else if (ufEmpresa != ufEmitente && ufEmitente != "EX" && tipo != "FE")
      recusa("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
  }
  // Also reached after a state refusal that did not abort, so the label still names the nature
  // that is in the box.
  Label32->Caption = nome->FieldByName("NOME")->AsString();
}

void TF_Nota_Entrada_Detalhe::SpeedButton1Click(TObject*) {
  if (Edit1->CanFocus()) Edit1->SetFocus();
  TQuery* n = Nota();
  Variant tipo;
  // Freight notes keep a null type, and the search query takes null as no restriction. Otherwise
  // the type comes from the same comparison of states that Edit1Exit makes, so the natures offered
  // are those it accepts.
  if (ValorOuZero(n->FieldByName("EH_FRETE")->Value()) != 1) {
    const std::string ufEmpresa = n->FieldByName("UF_EMPRESA")->AsString();
    const std::string ufEmitente = n->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
    tipo = Variant(ufEmpresa == ufEmitente ? "DE" : ufEmitente == "EX" ? "EI" : "FE");
  }
  const Variant escolha = PesquisaPalavra(kSqlPesquisaNatureza, 2, {{"TIPO_NATUREZA", tipo}});
  if (escolha.IsNull()) return;
  Edit1->SetText(escolha.AsString());
  // The picked code goes through the same check as a typed one, which also fills the label.
  Edit1Exit(Edit1);
}

// Saves, regenerates, reopens the grids and refreshes the list, in that order: each step reads
// what the one before it stored.
void TF_Nota_Entrada_Detalhe::b_gera_tributacaoClick(TObject*) {
  GravaNotaAntes();
  // The lines it made before go with the new ones in one step: the typed
  // lines stay, and a failure leaves the old lines as they were.
  RegeraTributacaoNotaEntrada(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  AtualizaGridsTributacao();
  // The new lines may have other natures than the old ones, so the box's list is read again.
  Lista_Natureza(Edit1);
}

// Passing false matters: with true, each move in the grid of a note without the items tab would
// generate its items again.
void TF_Nota_Entrada_Detalhe::ds_grid_tributacaoDataChange() { EstadoExclusaoTributacao(false); }

// Sets whether the current line may be removed. There are three cases: items tab visible, where
// the line's origin decides; no items tab but lines present, where any line may go; and no lines
// at all.
void TF_Nota_Entrada_Detalhe::EstadoExclusaoTributacao(bool TrocaDeAba) {
  if (AbaItensVisivel()) {
    // Generated lines go only through "Processar".
    const bool manual = !Q_Grid_Tributacao->Active() || Q_Grid_Tributacao->IsEmpty() ||
                        Q_Grid_Tributacao->FieldByName("ORIGEM")->AsString() != "A";
    b_exclui_tributacao->SetEnabled(manual);
    MenuItem3->Enabled = manual;
  } else if (Q_Grid_Tributacao->Active() && !Q_Grid_Tributacao->IsEmpty()) {
    // Here the origin is not looked at, so generated lines can be removed too.
    b_exclui_tributacao->SetEnabled(true);
    MenuItem3->Enabled = true;
    // Without the items tab the note's items come from its orders alone.
    if (TrocaDeAba)
      ExecutaSQL(kSqlGeraItensNota,
                 {{"sequencial_nota", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  } else {
    // With nothing to remove, the delete button stays enabled on purpose of its handler:
    // b_exclui_tributacaoClick answers an empty grid with a warning.
    for (TSpeedButton* b : {b_adiciona_tributacao, b_exclui_tributacao}) b->SetEnabled(true);
    MenuItem1->Enabled = MenuItem3->Enabled = true;
  }
}

void TF_Nota_Entrada_Detalhe::DBGrid4CellClick(TObject*) {
  if (!Q_Grid_Tributacao->Active() || Q_Grid_Tributacao->IsEmpty()) return;
  const Variant natureza = Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
  // Compared as numbers, so "05102" in the box equals 5102 in the line and neither text nor label
  // is touched.
  if (natureza.IsNull() || ValorOuZero(NaturezaDoCombo()) == ValorOuZero(natureza)) return;
  Edit1->SetText(Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
  // The name is looked up directly instead of through Edit1Exit, so clicking a line never raises a
  // refusal about states.
  Label32->Caption =
      BuscaValorCampo("VORTA_MAT.Natureza_Operacao", "Nome", "Codigo_Natureza_Operacao", natureza)
          .AsString();
}

// Adds a line by hand. The note is saved before the dialog opens, and grid and list are read again
// after it closes.
void TF_Nota_Entrada_Detalhe::b_adiciona_tributacaoClick(TObject*) {
  if (!b_adiciona_tributacao->Enabled()) return;
  if (Trim(Edit1->Text()).empty()) Recusa("Informe a Natureza de Operação!", mtError, Edit1);
  GravaNotaAntes();
  // The dialog is kept between calls, so these controls are put back into the state for a new line
  // each time.
  F_Nota_Entrada_Detalhe_Tributacao->rtipoimposto->SetEnabled(true);
  F_Nota_Entrada_Detalhe_Tributacao->PnlTributacao->Show();
  // The query is still closed if the tab was entered with a blank nature, and the dialog needs it
  // open to add a record to it.
  if (!Q_Grid_Tributacao->Active()) AtualizaGridsTributacao();
  F_Nota_Entrada_Detalhe_Tributacao->NovoRegistro(Q_Grid_Tributacao);
  AtualizaGridsTributacao();
  Lista_Natureza(Edit1);
}

void TF_Nota_Entrada_Detalhe::Q_Grid_TributacaoBeforePost(TDataSet& d) {
  // The nature's name is taken from the label, not looked up again, so label and box must agree by
  // the time the line is posted.
  CompletaLinhaTributacao(*this, d, Label32->Caption);
}

void TF_Nota_Entrada_Detalhe::b_exclui_tributacaoClick(TObject*) {
  // Disabled on a generated line while the items tab shows, which stops any call that does not
  // come through the button itself.
  if (!b_exclui_tributacao->Enabled()) return;
  if (!Q_Grid_Tributacao->Active() || Q_Grid_Tributacao->IsEmpty()) {
    Application().MessageBox("Não existe Tributação gerada para ser removida!",
                             ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    Abort();
  }
  F_Nota_Entrada_Detalhe_Tributacao->ExcluiRegistro(Q_Grid_Tributacao);
  // Removing the last line of a nature changes both the grid and the natures offered, so both are
  // read again.
  AtualizaGridsTributacao();
  Lista_Natureza(Edit1);
}

void TF_Nota_Entrada_Detalhe::b_add_tributacaoClick(TObject*) {
  if (!b_add_tributacao->Enabled()) return;
  GravaNotaAntes();
  if (!Q_Outra_Tributacao->Active()) {
    // A blank box would make AtualizaGridsTributacao return without opening the query the dialog
    // is about to receive; 0 gets past that test.
    if (Trim(Edit1->Text()).empty()) Edit1->SetText("0");
    AtualizaGridsTributacao();
  }
  F_Nota_Entrada_Detalhe_Outra_Tributacao->NovoRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe::b_modifica_tributacaoClick(TObject*) {
  // The double click and the menu shortcut land here too, so the button's state and the presence
  // of a line are checked again.
  if (!b_modifica_tributacao->Enabled() || !Q_Outra_Tributacao->Active() ||
      Q_Outra_Tributacao->IsEmpty())
    return;
  F_Nota_Entrada_Detalhe_Outra_Tributacao->AlteraRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe::b_del_tributacaoClick(TObject*) {
  // The button's state carries the rules set in Q_Outra_TributacaoAfterScroll, so testing it
  // applies them to the shortcut as well.
  if (!b_del_tributacao->Enabled() || !Q_Outra_Tributacao->Active() ||
      Q_Outra_Tributacao->IsEmpty())
    return;
  F_Nota_Entrada_Detalhe_Outra_Tributacao->ExcluiRegistro(Q_Outra_Tributacao);
}

// Runs on each move between lines. A line of origin A can be neither changed nor removed; for
// other lines the note's situation also counts. In situation F, for example, a typed line can be
// modified but not removed.
void TF_Nota_Entrada_Detalhe::Q_Outra_TributacaoAfterScroll(TDataSet& d) {
  const bool manual = d.IsEmpty() || d.FieldByName("ORIGEM")->AsString() != "A";
  const std::string situacao = Nota()->FieldByName("SITUACAO")->AsString();
  b_modifica_tributacao->SetEnabled(manual);
  b_del_tributacao->SetEnabled(manual && situacao != "C" && situacao != "F");
  // The menu items copy the buttons, so the shortcuts follow the same limits.
  ModificaOutra1->Enabled = b_modifica_tributacao->Enabled();
  ExcluiOutra1->Enabled = b_del_tributacao->Enabled();
}

void TF_Nota_Entrada_Detalhe::Q_Outra_TributacaoBeforePost(TDataSet& d) {
  // The country is read back from the query's parameter, so the check uses the very value the list
  // was opened with and needs no new lookup.
  ConfereOutraTributacao(*this, d, Q_Outra_Tributacao->ParamByName("codigo_pais").Value(),
                         F_Nota_Entrada_Detalhe_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe::Q_Outra_TributacaoAfterPost(TDataSet&) {
  TQuery* n = Nota();
  const Variant custoDesde = ValorConfiguracao("Data_Sistema_Custo_NE");
  const Variant entrada = n->FieldByName("DATA_ENTRADA")->Value();
  // The entry date is locked when the configured date is later than it: 45010 against 45000 locks,
  // while equal dates or a missing one leave it open.
  DBDateEdit1->SetEnabled(custoDesde.IsNull() || entrada.IsNull() ||
                          !(custoDesde.AsFloat() > entrada.AsFloat()));
  // Inside the dialog's save: the regenerated lines are stored with the
  // new tax, or neither is.
  RegeraTributacaoNotaEntrada(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

// Enter in the tax grid goes on to the next control.
void TF_Nota_Entrada_Detalhe::DBGrid4KeyPress(TObject*, TChar& Key) {
  if (Key != '\r') return;
  // Clearing the key keeps the grid from handling Enter as well.
  Key = 0;
  SelectNext(DBGrid4, true, true);
}

// Rebuilds the list from the stored lines, so a nature typed but not yet used by any line is not
// among the entries.
void TF_Nota_Entrada_Detalhe::PreencheListaNatureza() {
  Edit1->Items.Clear();
  auto naturezas = AbreQuery(kSqlNaturezasDaNota,
                             {{"nota", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  for (naturezas->First(); !naturezas->Eof(); naturezas->Next())
    Edit1->Items.Add(naturezas->Fields(0)->AsString());
}

// The natures offered follow the lines made or removed since the tab was
// entered; what the clerk had in the box stays.
void TF_Nota_Entrada_Detalhe::Lista_Natureza(TObject* Sender) {
  // Taken before the list is emptied and put back afterwards, so the rebuild cannot lose it.
  const std::string digitada = Edit1->Text();
  PreencheListaNatureza();
  Edit1->SetText(digitada);
  // Checks the kept nature again and renews the label and the state of "Processar"; a refusal here
  // can abort the action that asked for the list.
  Edit1Exit(Sender);
}

}  // namespace vorta
