// The import page of an item of an import note on the earlier item form:
// the declaration (kind, number, drawback act, registration, state, place
// and date of clearance, exporter), its values, the intermediary and the
// transport route, and the declaration's additions. Codes that name nothing
// clear their name without a word: the item's save refuses what is missing.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "incoming/RegrasImportacaoItemEntrada.h"
#include "incoming_earlier/U_NotaEntradaDetalheItemAdicao.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Menus.h"

namespace vorta {

namespace {

using tributos_item::DefineSeExiste;
using tributos_item::EmEdicao;

// Lets the clerk fill in the import data of an item and keep the list of its declaration's
// additions. ConstroiImportacao builds the controls once and ties them to the item row, and
// AbreImportacao then fits them to each item shown. Searches write the chosen code to the row and
// call the field's exit handler, so picked and typed codes get their names in one place. Additions
// live in Q_Adicao, a query of their own keyed by the item's sequence number, which is why an item
// in edit is saved before one is added. The dialog, the grid and the query's events all work on
// that one query.
constexpr const char* kSqlPesquisaUF = R"sql(
SELECT /*PRG #1757*/ UF "UF", NOME "Descrição" FROM VORTA_MAT.ESTADO WHERE UF <> 'EX' ORDER BY UF
)sql";

constexpr const char* kSqlPesquisaIntermediador = R"sql(
select e.id_entidade, e.nome  from vorta_ven.entidade e  order by e.nome 
)sql";

// The outer join keeps an addition in the list when its maker has no supplier row; the two
// supplier columns are then null. The item's key is a parameter, so it must be set before each
// opening.
constexpr const char* kSqlAdicoes = R"sql(
SELECT /*PRG #1757*/ iea.*, f.razao_social razao_social_fabricante, f.codigo_fornecedor codigo_fornecedor
  FROM vorta_mat.item_entrada_adicao iea, vorta_mat.fornecedor f
 WHERE iea.sequencial_item_entrada = :sequencial_item_entrada
   AND iea.codigo_fabricante = f.id_entidade(+)
 ORDER BY iea.numero_adicao
)sql";

}  // namespace

// Some controls, such as cxDBRadioGroup2, DBEdit66 and the intermediary group, are not created
// here but only moved to their page, so they must exist before this runs.
void TF_Nota_Entrada_Detalhe_Item::ConstroiImportacao() {
  using Tela = TF_Nota_Entrada_Detalhe_Item;
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  // The handler is passed as a pointer to a member and captured by value, because the click
  // happens long after this function and its lambdas are gone.
  auto botao = [this](const char* nome, TWinControl* pai, const char* dica,
                      void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "", dica);
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  // Creates a bound field together with its label, in the same naming as the other pages: DBEdit62
  // gets lblDBEdit62.
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* titulo, const char* f) {
    TDBEdit* e = CampoDB(this, nome, pai, ds, f);
    RotuloDe(this, std::string("lbl") + nome, e, titulo);
    return e;
  };

  PageControl3 = make<TPageControl>(this, "PageControl3", TS_Importacao);
  tsDeclaracao = Pagina(this, "tsDeclaracao", PageControl3, "Declaração de Importação");
  tsValoresImportacao = Pagina(this, "tsValoresImportacao", PageControl3, "Valores");
  tsIntermediador = Pagina(this, "tsIntermediador", PageControl3, "Intermediador");
  tsAdicao = Pagina(this, "tsAdicao", PageControl3, "Adição");

  cxDBRadioGroup2->SetParent(tsDeclaracao);
  cxDBRadioGroup2->Items.Add("Declaração de Importação");
  // Items and Values are matched by position: the first caption stores "0" and the second "1".
  // Adding or moving one list without the other would store the wrong kind of declaration.
  cxDBRadioGroup2->Items.Add("Declaração Simplificada de Importação");
  cxDBRadioGroup2->Values.Add("0");
  cxDBRadioGroup2->Values.Add("1");
  DBEdit62 = campo("DBEdit62", tsDeclaracao, "Número DI", "NUMERO_DI");
  DBEdit63 = campo("DBEdit63", tsDeclaracao, "Ato Concessório Drawback", "NUMERO_ACDRAW");
  cxDBDateEdit1 = make<TcxDBDateEdit>(this, "cxDBDateEdit1", tsDeclaracao);
  cxDBDateEdit1->bind(ds, "DATA_REGISTRO_DI");
  RotuloDe(this, "lblcxDBDateEdit1", cxDBDateEdit1, "Data Registro DI");
  DBEdit66->SetParent(tsDeclaracao);
  DBEdit66->CharCase = ecUpperCase;
  DBEdit66->OnExit = [this](TObject* s) { DBEdit66Exit(s); };
  B_UF_Desembaracao =
      botao("B_UF_Desembaracao", tsDeclaracao, "Pesquisa UF", &Tela::B_UF_DesembaracaoClick);
  // The button has to exist by now, since the field is linked to it.
  LigaF3(DBEdit66, B_UF_Desembaracao);
  DBText17 = TextoDB(this, "DBText17", tsDeclaracao, ds, "UF_DESEMBARACO_DESCRICAO");
  DBEdit67 = campo("DBEdit67", tsDeclaracao, "Local Desembaraço", "LOCAL_DESEMBARACO");
  cxDBDateEdit2 = make<TcxDBDateEdit>(this, "cxDBDateEdit2", tsDeclaracao);
  cxDBDateEdit2->bind(ds, "DATA_DESEMBARACO");
  RotuloDe(this, "lblcxDBDateEdit2", cxDBDateEdit2, "Data Desembaraço");
  DBEdtExportador =
      campo("DBEdtExportador", tsDeclaracao, "Exportador", "CODIGO_FORNECEDOR_EXPORTADOR");
  DBEdtExportador->OnExit = [this](TObject* s) { DBEdtExportadorExit(s); };
  B_exportador =
      botao("B_exportador", tsDeclaracao, "Pesquisa Exportador", &Tela::B_exportadorClick);
  LigaF3(DBEdtExportador, B_exportador);
  DBTxtEsportador =
      TextoDB(this, "DBTxtEsportador", tsDeclaracao, ds, "RAZAO_FORNECEDOR_EXPORTADOR");

  DBEdit26 =
      campo("DBEdit26", tsValoresImportacao, "Base Cálculo Imposto", "BASE_CALCULO_IMPORTACAO");
  DBEdit36 = campo("DBEdit36", tsValoresImportacao, "Despesas Aduaneiras", "DESPESAS_ADUANEIRAS");
  DBEdit61 = campo("DBEdit61", tsValoresImportacao, "Valor Imposto Importação",
                   "VALOR_IMPOSTO_IMPORTACAO");
  DBEdit64 = campo("DBEdit64", tsValoresImportacao, "Valor IOF", "IOF");

  rgViaTransporteIntermediador =
      make<TDBRadioGroup>(this, "rgViaTransporteIntermediador", tsIntermediador);
  rgViaTransporteIntermediador->Caption = "Via Transporte Intermediador";
  rgViaTransporteIntermediador->Columns = 2;
  // The options are filled before the group is bound, so that the stored value has an item to
  // match.
  OpcoesViaTransporteIntermediador(rgViaTransporteIntermediador);
  rgViaTransporteIntermediador->bind(ds, "TPVIA_TRANSPORTE_INTERMEDIARIO");
  rgViaTransporteIntermediador->OnClick = [this](TObject* s) {
    rgViaTransporteIntermediadorClick(s);
  };
  DBEValorAdicionalRenovacao = CampoDB(this, "DBEValorAdicionalRenovacao", tsIntermediador, ds,
                                       "IMPORT_VALOR_ADICIONAL_RENOV");
  lblValorAdicionalRenovacao =
      RotuloDe(this, "lblValorAdicionalRenovacao", DBEValorAdicionalRenovacao,
               "Valor Adicional Renovação M. Mercante");
  // The renewal amount starts hidden; AbreImportacao and the click on the transport route decide
  // later whether it is shown.
  lblValorAdicionalRenovacao->Hide();
  DBEValorAdicionalRenovacao->Hide();
  rgTipoIntermediador->SetParent(tsIntermediador);
  OpcoesTipoIntermediador(rgTipoIntermediador);
  rgTipoIntermediador->OnClick = [this](TObject* s) { rgTipoIntermediadorClick(s); };
  for (TControl* c :
       {static_cast<TControl*>(lbIntermediador), static_cast<TControl*>(DBIntermediador),
        static_cast<TControl*>(b_Intermediador), static_cast<TControl*>(DBTxtIntermediador)})
    c->SetParent(tsIntermediador);
  DBIntermediador->OnExit = [this](TObject* s) { DBIntermediadorExit(s); };
  b_Intermediador->OnClick = [this](TObject* s) { b_IntermediadorClick(s); };
  b_Intermediador->SetEnabled(true);
  LigaF3(DBIntermediador, b_Intermediador);

  Q_Adicao = QueryDaTela(this, "Q_Adicao", kSqlAdicoes);
  // The additions get an update object of their own because their query joins two tables, and only
  // the additions are to be written.
  Upd_Adiciao = AtualizacaoAdicoesItemEntrada(this, Q_Adicao);
  // The two events put the rules on the query itself, so an addition is given its item and is
  // checked whichever control inserts or posts it.
  Q_Adicao->AfterInsert = [this](TDataSet& d) { Q_AdicaoAfterInsert(d); };
  Q_Adicao->BeforePost = [this](TDataSet& d) { Q_AdicaoBeforePost(d); };
  DS_Adicao = FonteDe(this, "DS_Adicao", Q_Adicao);
  cxGrid2DBTableView1 = Grade(this, "cxGrid2", tsAdicao, DS_Adicao, &cxGrid2);
  Coluna(cxGrid2DBTableView1, "NUMERO_ADICAO", "Número Adição");
  Coluna(cxGrid2DBTableView1, "CODIGO_FABRICANTE", "Código Fabricante");
  Coluna(cxGrid2DBTableView1, "DESCONTO", "Desconto");
  cxGrid2DBTableView1->OnDblClick = [this](TObject* s) { cxGrid2DBTableView1DblClick(s); };
  SpeedButton12 = botao("SpeedButton12", tsAdicao, "Adiciona", &Tela::SpeedButton12Click);
  SpeedButton13 = botao("SpeedButton13", tsAdicao, "Modifica", &Tela::SpeedButton13Click);
  SpeedButton14 = botao("SpeedButton14", tsAdicao, "Exclui", &Tela::SpeedButton14Click);
  PopupMenu6 = make<TPopupMenu>(this, "PopupMenu6");
  // Menu items and their shortcuts call the same handlers as the buttons. A disabled button does
  // not stop a shortcut, which is why those handlers test the button's Enabled themselves.
  auto item = [this](const char* nome, const char* titulo, const char* atalho,
                     void (Tela::*acao)(TObject*)) {
    TMenuItem* m = MakeMenuItem(this, nome, titulo, TextToShortCut(atalho),
                                [this, acao](TObject* s) { (this->*acao)(s); });
    PopupMenu6->Add(m);
    return m;
  };
  Adiciona4 = item("Adiciona4", "Adiciona", "Insert", &Tela::SpeedButton12Click);
  Modifica4 = item("Modifica4", "Modifica", "Enter", &Tela::SpeedButton13Click);
  Exclui4 = item("Exclui4", "Exclui", "Ctrl+Del", &Tela::SpeedButton14Click);
  cxGrid2->PopupMenu = PopupMenu6;

  // The dialog comes last because it takes DS_Adicao, which must already exist and point to the
  // query.
  F_NotaEntradaDetalheItemAdicao = make<TF_NotaEntradaDetalheItemAdicao>(
      this, "F_NotaEntradaDetalheItemAdicao", nullptr, DS_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item::AbreImportacao() {
  TQuery* item = MainTable;
  // The whole page shows only for a note category marked as import with 1; Q_Categoria must be
  // open on the note's category by then.
  TS_Importacao->TabVisible = NumeroCampo(Q_Categoria, "IMPORTACAO") == 1;
  PageControl3->SetActivePage(tsDeclaracao);
  // Closing, setting the key and opening again loads this item's additions; an open query would go
  // on showing those of the item before.
  Q_Adicao->Close();
  Q_Adicao->ParamByName("sequencial_item_entrada")
      .SetValue(item->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  Q_Adicao->Open();
  // Only the first transport option counts as maritime. With another option, or with none chosen
  // (index -1), the renewal amount and its label are hidden.
  const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
  lblValorAdicionalRenovacao->SetVisible(maritima);
  DBEValorAdicionalRenovacao->SetVisible(maritima);
}

// ---- state of clearance ----

void TF_Nota_Entrada_Detalhe_Item::B_UF_DesembaracaoClick(TObject*) {
  if (DBEdit66->CanFocus()) DBEdit66->SetFocus();
  const Variant uf = PesquisaGlobal2(kSqlPesquisaUF, 1, pgWordSearch, 1, 2);
  // A null result means nothing was chosen, and returning here keeps the row out of edit.
  if (uf.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("UF_DESEMBARACO")->SetValue(uf);
  // Setting the field from code does not fire the exit event, so the name of the state is looked
  // up by calling the handler.
  DBEdit66Exit(DBEdit66);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit66Exit(TObject*) {
  TField* uf = MainTable->FieldByName("UF_DESEMBARACO");
  // The name starts null, so a blank code clears the old description instead of leaving the name
  // of the state before.
  Variant nome;
  // The condition matches the one in the search list: EX, which stands for abroad, is not accepted
  // as a state of clearance and gets no name.
  if (!Trim(uf->AsString()).empty())
    nome = BuscaValorCampo("VORTA_MAT.ESTADO", "NOME", "UF", uf->Value(), "UF <> 'EX'");
  if (!EmEdicao(MainTable)) MainTable->Edit();
  DefineSeExiste(MainTable, "UF_DESEMBARACO_DESCRICAO", nome);
}

// ---- exporter ----

void TF_Nota_Entrada_Detalhe_Item::B_exportadorClick(TObject*) {
  if (DBEdtExportador->CanFocus()) DBEdtExportador->SetFocus();
  const Variant codigo = PesquisaFornecedorAtivo();
  if (codigo.IsNull()) return;
  // The row must be in edit before a field is assigned; a TDataSet in browse state refuses the
  // write with an exception.
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FORNECEDOR_EXPORTADOR")->SetValue(codigo);
  DBEdtExportadorExit(DBEdtExportador);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdtExportadorExit(TObject*) {
  // The handler works on the row alone, so it serves typing and the search alike, provided the
  // code is already in the field.
  ExportadorItemEntrada(MainTable);
}

// ---- intermediary and transport ----

void TF_Nota_Entrada_Detalhe_Item::b_IntermediadorClick(TObject*) {
  if (DBIntermediador->CanFocus()) DBIntermediador->SetFocus();
  const Variant id = PesquisaGlobal2(kSqlPesquisaIntermediador, 1, pgWordSearch, 1, 1);
  if (id.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("IMPORT_ID_ENTIDADE_INTER")->SetValue(id);
  // The handler reads the text of the control, so it has to run after the field is set and the
  // bound control shows the new id.
  DBIntermediadorExit(DBIntermediador);
}

void TF_Nota_Entrada_Detalhe_Item::DBIntermediadorExit(TObject*) {
  // The trimmed text is passed rather than the row's value, so an entry of spaces arrives as an
  // empty string.
  IntermediadorItemEntrada(MainTable, Variant(Trim(DBIntermediador->Text())));
}

void TF_Nota_Entrada_Detalhe_Item::rgTipoIntermediadorClick(TObject*) {
  // The four controls are handed over with the chosen index so that the rule can adjust them to
  // the kind of intermediary.
  TipoIntermediadorItemEntrada(
      MainTable, rgTipoIntermediador->ItemIndex(),
      {lbIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador});
}

void TF_Nota_Entrada_Detalhe_Item::rgViaTransporteIntermediadorClick(TObject*) {
  // The label and the field travel together, which keeps a caption from standing without its
  // amount.
  ViaTransporteItemEntrada(MainTable, rgViaTransporteIntermediador->ItemIndex(),
                           {lblValorAdicionalRenovacao, DBEValorAdicionalRenovacao});
}

// ---- additions ----

void TF_Nota_Entrada_Detalhe_Item::SpeedButton12Click(TObject*) {
  // The additions refer to the stored item: a new item is stored first, and
  // a refused item opens no addition.
  if (EmEdicao(MainTable)) {
    // If saving raises an exception, nothing below runs: the additions are not reloaded and the
    // dialog does not open.
    Grava();
    // The save ends the edit, so the row is put back in edit and the clerk can go on with the
    // item.
    MainTable->Edit();
    Q_Adicao->Close();
    // The key is read again after the save, because AbreImportacao may have opened the query
    // before a new item was stored. Without this the list could stay tied to the earlier value.
    Q_Adicao->ParamByName("sequencial_item_entrada")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
    Q_Adicao->Open();
  }
  // The test comes after the save and reload, so a disabled button stops only the dialog.
  if (!SpeedButton12->Enabled()) return;
  F_NotaEntradaDetalheItemAdicao->NovoRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton13Click(TObject*) {
  // An empty list has no current addition to change, so a double click or Enter on it does
  // nothing.
  if (!SpeedButton13->Enabled() || Q_Adicao->IsEmpty()) return;
  F_NotaEntradaDetalheItemAdicao->AlteraRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton14Click(TObject*) {
  if (!SpeedButton14->Enabled() || Q_Adicao->IsEmpty()) return;
  // The deletion goes through the dialog's form, which receives the query positioned on the
  // addition selected in the grid.
  F_NotaEntradaDetalheItemAdicao->Exclui(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item::Q_AdicaoAfterInsert(TDataSet& ds) {
  // A new addition takes its item's key from the row on screen at the moment of insertion, so the
  // item must already have its number.
  NovaAdicaoItemEntrada(ds, MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
}

void TF_Nota_Entrada_Detalhe_Item::Q_AdicaoBeforePost(TDataSet& ds) {
  TF_NotaEntradaDetalheItemAdicao* f = F_NotaEntradaDetalheItemAdicao;
  // The dialog is created after this event is wired, so its pointer may still be null. The check
  // then runs without controls to point at.
  ConfereAdicaoItemEntrada(ds, f ? f->DBEdtNumeroAdicao : nullptr,
                           f ? f->DBEdtCodFabricante : nullptr);
}

}  // namespace vorta
