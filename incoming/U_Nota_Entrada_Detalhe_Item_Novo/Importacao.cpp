// The import page of an item of an import note: the declaration (kind,
// number, drawback act, registration, state, place and date of clearance,
// exporter), its values, the intermediary and transport route, and the
// declaration's additions. Lookups that find nothing clear the name beside
// the code without a word: the item's save is what refuses a missing piece.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "incoming/RegrasImportacaoItemEntrada.h"
#include "incoming/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// The code EX is left out here and again in kSqlEstado, so a state picked from the search and one
// typed by hand are held to the same list.
constexpr const char* kSqlPesquisaUF = R"sql(
SELECT E.UF "UF", E.NOME "Descrição"
  FROM VORTA_MAT.ESTADO E
 WHERE E.UF <> 'EX'
 ORDER BY E.UF
)sql";

// Finds the name for one typed state code. EX or an unknown code gives no row, and the description
// beside the code is then cleared.
constexpr const char* kSqlEstado = R"sql(
SELECT E.NOME FROM VORTA_MAT.ESTADO E WHERE E.UF = :UF AND E.UF <> 'EX'
)sql";

// Lists entities by name and returns the entity id, which is what IMPORT_ID_ENTIDADE_INTER stores.
// The exporter field holds a supplier code instead, so the two searches cannot be swapped.
constexpr const char* kSqlPesquisaEntidade = R"sql(
SELECT E.ID_ENTIDADE "Código", E.NOME "Nome" FROM VORTA_VEN.ENTIDADE E ORDER BY E.NOME
)sql";

// CODIGO_FABRICANTE holds an entity id and is matched with the supplier's ID_ENTIDADE, not with
// its CODIGO_FORNECEDOR. The outer join keeps an addition whose manufacturer has no supplier row;
// its supplier code and name then come back null. With an inner join such an addition would vanish
// from the grid.
constexpr const char* kSqlAdicoes = R"sql(
SELECT A.ID_ITEM_ENTRADA_ADICAO, A.SEQUENCIAL_ITEM_ENTRADA, A.NUMERO_ADICAO,
       A.CODIGO_FABRICANTE, A.DESCONTO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FABRICANTE,
       F.CODIGO_FORNECEDOR
  FROM VORTA_MAT.ITEM_ENTRADA_ADICAO A, VORTA_MAT.FORNECEDOR F
 WHERE F.ID_ENTIDADE (+) = A.CODIGO_FABRICANTE
   AND A.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY A.NUMERO_ADICAO
)sql";

}  // namespace

// Builds the controls and hooks their events, while PreparaImportacao loads the additions and sets
// what is visible for the item at hand. Order matters inside: an edit and its search button must
// both exist before LigaF3 joins them, and Q_Adicao must exist before its update object, data
// source and grid.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaImportacao() {
  using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  // The handler is passed as a member pointer, so the same method can serve a button here and a
  // menu entry further down.
  auto botao = [this](const char* nome, TWinControl* pai, const char* dica,
                      void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "", dica);
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  // The label takes the edit's name with "lb" in front, so edtNumeroDI gets lbedtNumeroDI. Its
  // pointer is not kept; a label that must be hidden later, such as lblIntermediador, is built by
  // hand instead.
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* titulo, const char* f) {
    Rotulo(this, std::string("lb") + nome, pai, titulo);
    return CampoDB(this, nome, pai, ds, f);
  };

  PageControl3 = make<TPageControl>(this, "PageControl3", TS_Importacao);
  tsDeclaracao = Pagina(this, "tsDeclaracao", PageControl3, "Declaração de Importação");
  tsValoresImportacao = Pagina(this, "tsValoresImportacao", PageControl3, "Valores");
  tsIntermediador = Pagina(this, "tsIntermediador", PageControl3, "Intermediador");
  tsAdicao = Pagina(this, "tsAdicao", PageControl3, "Adição");

  rgTipoDI = make<TDBRadioGroup>(this, "rgTipoDI", tsDeclaracao);
  rgTipoDI->Caption = "Tipo DI";
  rgTipoDI->Items.Add("Declaração de Importação");
  rgTipoDI->Items.Add("Declaração Simplificada de Importação");
  // Values pair with Items by position: the first option stores "0" in TIPO_DI and the second "1".
  // Adding or moving an option means changing both lists alike.
  rgTipoDI->Values.Add("0");
  rgTipoDI->Values.Add("1");
  rgTipoDI->bind(ds, "TIPO_DI");
  edtNumeroDI = campo("edtNumeroDI", tsDeclaracao, "Número DI", "NUMERO_DI");
  edtAtoDrawback =
      campo("edtAtoDrawback", tsDeclaracao, "Ato Concessório Drawback", "NUMERO_ACDRAW");
  edtDataRegistroDI =
      campo("edtDataRegistroDI", tsDeclaracao, "Data Registro DI", "DATA_REGISTRO_DI");
  DBEdit66 = campo("DBEdit66", tsDeclaracao, "UF Desembaraço", "UF_DESEMBARACO");
  // kSqlEstado compares the code exactly and Oracle text comparison is case-sensitive by default,
  // so a code typed as "sp" has to reach it as "SP".
  DBEdit66->CharCase = ecUpperCase;
  DBEdit66->OnExit = [this](TObject* s) { DBEdit66Exit(s); };
  B_UF_Desembaracao =
      botao("B_UF_Desembaracao", tsDeclaracao, "Pesquisar UF", &Tela::B_UF_DesembaracaoClick);
  LigaF3(DBEdit66, B_UF_Desembaracao);
  DBTextUFDesembaraco =
      TextoDB(this, "DBTextUFDesembaraco", tsDeclaracao, ds, "UF_DESEMBARACO_DESCRICAO");
  edtLocalDesembaraco =
      campo("edtLocalDesembaraco", tsDeclaracao, "Local Desembaraço", "LOCAL_DESEMBARACO");
  edtDataDesembaraco =
      campo("edtDataDesembaraco", tsDeclaracao, "Data Desembaraço", "DATA_DESEMBARACO");
  DBEdtExportador =
      campo("DBEdtExportador", tsDeclaracao, "Exportador", "CODIGO_FORNECEDOR_EXPORTADOR");
  DBEdtExportador->OnExit = [this](TObject* s) { DBEdtExportadorExit(s); };
  B_exportador =
      botao("B_exportador", tsDeclaracao, "Pesquisar Exportador", &Tela::B_exportadorClick);
  LigaF3(DBEdtExportador, B_exportador);
  DBTextExportador =
      TextoDB(this, "DBTextExportador", tsDeclaracao, ds, "RAZAO_FORNECEDOR_EXPORTADOR");

  edtBaseImportacao = campo("edtBaseImportacao", tsValoresImportacao, "Base Cálculo Imposto",
                            "BASE_CALCULO_IMPORTACAO");
  edtDespesasAduaneiras = campo("edtDespesasAduaneiras", tsValoresImportacao, "Despesas Aduaneiras",
                                "DESPESAS_ADUANEIRAS");
  edtImpostoImportacao = campo("edtImpostoImportacao", tsValoresImportacao,
                               "Valor Imposto Importação", "VALOR_IMPOSTO_IMPORTACAO");
  edtIOF = campo("edtIOF", tsValoresImportacao, "Valor IOF", "IOF");

  rgTipoIntermediador = make<TDBRadioGroup>(this, "rgTipoIntermediador", tsIntermediador);
  rgTipoIntermediador->Caption = "Tipo Intermediador";
  OpcoesTipoIntermediador(rgTipoIntermediador);
  rgTipoIntermediador->bind(ds, "IMPORT_TIPO_INTERMEDIADOR");
  rgTipoIntermediador->OnClick = [this](TObject* s) { rgTipoIntermediadorClick(s); };
  lblIntermediador = Rotulo(this, "lblIntermediador", tsIntermediador, "Intermediador");
  DBIntermediador =
      CampoDB(this, "DBIntermediador", tsIntermediador, ds, "IMPORT_ID_ENTIDADE_INTER");
  DBIntermediador->OnExit = [this](TObject* s) { DBIntermediadorExit(s); };
  b_Intermediador = botao("b_Intermediador", tsIntermediador, "Pesquisar Intermediador",
                          &Tela::b_IntermediadorClick);
  LigaF3(DBIntermediador, b_Intermediador);
  DBTextIntermediador =
      TextoDB(this, "DBTextIntermediador", tsIntermediador, ds, "NOME_INTERMEDIADOR");
  rgViaTransporteIntermediador =
      make<TDBRadioGroup>(this, "rgViaTransporteIntermediador", tsIntermediador);
  rgViaTransporteIntermediador->Caption = "Via Transporte Intermediador";
  OpcoesViaTransporteIntermediador(rgViaTransporteIntermediador);
  rgViaTransporteIntermediador->bind(ds, "TPVIA_TRANSPORTE_INTERMEDIARIO");
  rgViaTransporteIntermediador->OnClick = [this](TObject* s) {
    rgViaTransporteIntermediadorClick(s);
  };
  lblValorAdicionalRenovacao = Rotulo(this, "lblValorAdicionalRenovacao", tsIntermediador,
                                      "Valor Adicional Renovação M. Mercante");
  DBEValorAdicionalRenovacao = CampoDB(this, "DBEValorAdicionalRenovacao", tsIntermediador, ds,
                                       "IMPORT_VALOR_ADICIONAL_RENOV");
  // The pair starts hidden and appears when the transport route calls for it: PreparaImportacao
  // decides that for a loaded item, and rgViaTransporteIntermediadorClick hands the same two
  // controls on when the clerk changes the route.
  lblValorAdicionalRenovacao->Hide();
  DBEValorAdicionalRenovacao->Hide();

  Q_Adicao = QueryDaTela(this, "Q_Adicao", kSqlAdicoes);
  Upd_Adiciao = AtualizacaoAdicoesItemEntrada(this, Q_Adicao);
  // The parent key and the checks hang on the query's own events, so they apply to a row whichever
  // control started the insert or the post.
  Q_Adicao->AfterInsert = [this](TDataSet& d) { Q_AdicaoAfterInsert(d); };
  Q_Adicao->BeforePost = [this](TDataSet& d) { Q_AdicaoBeforePost(d); };
  DS_Adicao = FonteDe(this, "DS_Adicao", Q_Adicao);
  cxGrid2DBTableView1 = Grade(this, "cxGrid2", tsAdicao, DS_Adicao, &cxGrid2);
  Coluna(cxGrid2DBTableView1, "NUMERO_ADICAO", "Número Adição");
  // The title speaks of the manufacturer, but the column shows the supplier code brought by the
  // join, not the entity id stored in the addition. It is blank where the manufacturer has no
  // supplier row.
  Coluna(cxGrid2DBTableView1, "CODIGO_FORNECEDOR", "Código Fabricante");
  Coluna(cxGrid2DBTableView1, "DESCONTO", "Desconto");
  cxGrid2DBTableView1->OnDblClick = [this](TObject* s) { SpeedButton13Click(s); };
  SpeedButton12 =
      botao("SpeedButton12", tsAdicao, "Adiciona um novo registro", &Tela::SpeedButton12Click);
  SpeedButton13 =
      botao("SpeedButton13", tsAdicao, "Edita o registro corrente", &Tela::SpeedButton13Click);
  SpeedButton14 =
      botao("SpeedButton14", tsAdicao, "Exclui o registro corrente", &Tela::SpeedButton14Click);
  PopupAdicao = make<TPopupMenu>(this, "PopupAdicao");
  // Menu entries call the button handlers directly. A shortcut such as Ins does not pass through
  // the button, which is why those handlers test the button's Enabled themselves.
  auto item = [this](const char* nome, const char* titulo, const char* atalho,
                     void (Tela::*acao)(TObject*)) {
    TMenuItem* m = MakeMenuItem(this, nome, titulo, TextToShortCut(atalho),
                                [this, acao](TObject* s) { (this->*acao)(s); });
    PopupAdicao->Add(m);
    return m;
  };
  Adiciona4 = item("Adiciona4", "Adiciona", "Ins", &Tela::SpeedButton12Click);
  Modifica4 = item("Modifica4", "Modifica", "Enter", &Tela::SpeedButton13Click);
  Exclui4 = item("Exclui4", "Exclui", "Ctrl+Del", &Tela::SpeedButton14Click);
  // cxGrid2 was filled in by Grade through its last argument, so the popup can be attached only
  // after that call.
  cxGrid2->PopupMenu = PopupAdicao;

  // One addition window is created with the form and reused for inserting, editing and deleting.
  // It works on the Q_Adicao handed to it in each call.
  F_NotaEntradaDetalheItemAdicao_Novo = make<TF_NotaEntradaDetalheItemAdicao_Novo>(
      this, "F_NotaEntradaDetalheItemAdicao_Novo", nullptr, this);
}

// Brings the page in line with the current item. SpeedButton12Click also calls it when the
// additions query is closed, so it must stay safe to run more than once for the same item.
void TF_Nota_Entrada_Detalhe_Item_Novo::PreparaImportacao() {
  // With the import tab hidden nothing is touched, and Q_Adicao stays in whatever state it had.
  if (!TS_Importacao->TabVisible) return;
  // The only lower page of an import item is in front from the start.
  if (!PageControl1->ActivePage() || !PageControl1->ActivePage()->TabVisible)
    PageControl1->SetActivePage(TS_Importacao);
  PageControl3->SetActivePage(tsDeclaracao);
  // The additions are read again by the item's key, so rows of an item shown earlier do not stay
  // in the grid.
  Reabre(Q_Adicao,
         {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
  // The intermediary controls show for stored kinds 2 and 3 and hide for the rest, such as 1.
  // Visibility is set straight from the field here, without going through the radio group's click
  // handler.
  const int tipo = static_cast<int>(Numero(MainTable, "IMPORT_TIPO_INTERMEDIADOR"));
  const bool comIntermediador = tipo == 2 || tipo == 3;
  for (TControl* c : std::initializer_list<TControl*>{lblIntermediador, DBIntermediador,
                                                      b_Intermediador, DBTextIntermediador})
    c->SetVisible(comIntermediador);
  // Route 1 is the one that brings up the additional value; another stored route hides both label
  // and edit.
  const bool maritima = Numero(MainTable, "TPVIA_TRANSPORTE_INTERMEDIARIO") == 1;
  lblValorAdicionalRenovacao->SetVisible(maritima);
  DBEValorAdicionalRenovacao->SetVisible(maritima);
}

// ---- state of clearance ----

void TF_Nota_Entrada_Detalhe_Item_Novo::B_UF_DesembaracaoClick(TObject*) {
  // A null result means that nothing was chosen, and the handler leaves before the item is put
  // into edit or its state changed.
  const Variant uf = PesquisaGlobal2(kSqlPesquisaUF, 1, pgWordSearch, 1, 1);
  if (uf.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("UF_DESEMBARACO")->SetValue(uf);
  // Setting a field from code does not fire the edit's exit event, so the exit is called by hand.
  // Without it the old state's name would stay beside the new code.
  DBEdit66Exit(DBEdit66);
}

// Refreshes the name from the code now in the item, for a typed code as well as for one picked in
// the search.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit(TObject*) {
  TField* uf = MainTable->FieldByName("UF_DESEMBARACO");
  // The name starts null, so an emptied code skips the query and still clears the description.
  Variant nome;
  if (!uf->IsNull())
    nome = AbreQuery(kSqlEstado, {{"UF", uf->Value()}})->FieldByName("NOME")->Value();
  // The description is written on each exit, so the item has to be in edit even if the code itself
  // did not change.
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "UF_DESEMBARACO_DESCRICAO", nome);
}

// ---- exporter ----

void TF_Nota_Entrada_Detalhe_Item_Novo::B_exportadorClick(TObject*) {
  const Variant codigo = PesquisaFornecedorAtivo();
  if (codigo.IsNull()) return;
  // The dataset must be in edit before a field is set; an item that was only being viewed is
  // switched over here, after the search has returned a code.
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FORNECEDOR_EXPORTADOR")->SetValue(codigo);
  DBEdtExportadorExit(DBEdtExportador);
}

// No code is passed along: the routine gets just the item, so the exporter field must already hold
// the new code when this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit(TObject*) {
  ExportadorItemEntrada(MainTable);
}

// ---- intermediary and transport ----

void TF_Nota_Entrada_Detalhe_Item_Novo::b_IntermediadorClick(TObject*) {
  const Variant id = PesquisaGlobal2(kSqlPesquisaEntidade, 1, pgWordSearch, 1, 1);
  if (id.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("IMPORT_ID_ENTIDADE_INTER")->SetValue(id);
  DBIntermediadorExit(DBIntermediador);
}

// The id is read from the item, so b_IntermediadorClick stores its pick first and calls this
// afterwards.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit(TObject*) {
  IntermediadorItemEntrada(MainTable, MainTable->FieldByName("IMPORT_ID_ENTIDADE_INTER")->Value());
}

// ItemIndex is the option's position counted from zero, not the value stored in the field.
// PreparaImportacao tests the stored value, so its 2 and 3 must not be compared with this index.
void TF_Nota_Entrada_Detalhe_Item_Novo::rgTipoIntermediadorClick(TObject*) {
  TipoIntermediadorItemEntrada(
      MainTable, rgTipoIntermediador->ItemIndex(),
      {lblIntermediador, DBIntermediador, b_Intermediador, DBTextIntermediador});
}

// As with the intermediary kind, the position goes in here, whereas PreparaImportacao compares the
// stored route with 1.
void TF_Nota_Entrada_Detalhe_Item_Novo::rgViaTransporteIntermediadorClick(TObject*) {
  ViaTransporteItemEntrada(MainTable, rgViaTransporteIntermediador->ItemIndex(),
                           {lblValorAdicionalRenovacao, DBEValorAdicionalRenovacao});
}

// ---- additions ----

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton12Click(TObject*) {
  // The additions refer to the stored item: it is stored first, in the
  // item's transaction, and a refused item opens no addition.
  if (EmEdicao(MainTable)) {
    GravaItemParcial();
    // Set only once the partial save has returned. An exception from the save leaves the flag as
    // it was and ends the handler before the addition window opens.
    gravadoParcial_ = true;
    // Reopens the additions if the query is closed after the save, now under the stored item's
    // key.
    if (!Q_Adicao->Active()) PreparaImportacao();
  }
  // The button is tested after the save and not at the start, so its state at that moment decides
  // whether the window opens.
  if (!SpeedButton12->Enabled()) return;
  // Covers an item that was not in edit and so skipped the block above.
  if (!Q_Adicao->Active()) PreparaImportacao();
  F_NotaEntradaDetalheItemAdicao_Novo->NovoRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton13Click(TObject*) {
  // Double-click and the Enter shortcut also arrive here, so both a disabled button and an empty
  // grid have to be turned away before a current record is assumed.
  if (!SpeedButton13->Enabled() || Q_Adicao->IsEmpty()) return;
  F_NotaEntradaDetalheItemAdicao_Novo->AlteraRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton14Click(TObject*) {
  if (!SpeedButton14->Enabled() || Q_Adicao->IsEmpty()) return;
  F_NotaEntradaDetalheItemAdicao_Novo->Exclui(Q_Adicao);
}

// Hands the new row the item's key. kSqlAdicoes selects by that key, so a row without it would not
// come back when the additions are reopened.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoAfterInsert(TDataSet& ds) {
  NovaAdicaoItemEntrada(ds, MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_AdicaoBeforePost(TDataSet& ds) {
  // The check receives the edits for the addition number and the manufacturer. They are passed as
  // null while the window does not exist, since the query's events are hooked before it is
  // created.
  TF_NotaEntradaDetalheItemAdicao_Novo* f = F_NotaEntradaDetalheItemAdicao_Novo;
  ConfereAdicaoItemEntrada(ds, f ? f->DBEdtNumeroAdicao : nullptr,
                           f ? f->DBEdtCodFabricante : nullptr);
}

}  // namespace vorta
