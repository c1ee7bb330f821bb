// Construction of the incoming-note detail screen: the tool bar, the upper
// header with its groups, the value block, the lower pages and the main
// page control with the containers the screen's states switch, then the
// datasets. Each tab's grids, columns and own datasets are built by the
// file that works the tab (CriaAbasDetalhe).
#include <tuple>
#include <utility>
#include <vector>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/FechamentoCompraNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"

namespace vorta {

using namespace detalhe_entrada;

// Builds the whole incoming-note detail screen in code. The constructor runs its Cria steps in a
// fixed order, so that each finds the controls and datasets it relies on; lookup lists and some
// grids, for instance, get their sources only once CriaDatasets has made them. The note fields are
// bound to the data source of the list form that owns the screen, so typing here changes the
// list's own record. Events are lambdas that call the form's methods, and many field exits finish
// by applying the read-only state again. The helpers at the top read field text, reopen queries
// and tie menu entries to buttons.
TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo = nullptr;

namespace {

// The inner join drops a company whose ID_PAIS is null or matches no country, so that case gives
// no row, just as an unknown company code does. ID_PAIS is only the join key; the value handed out
// is CODIGO_PAIS, and the two should not be swapped.
constexpr const char* kSqlPaisDaEmpresa = R"sql(
SELECT P.CODIGO_PAIS
  FROM VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS P
 WHERE P.ID_PAIS = E.ID_PAIS
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

namespace detalhe_entrada {

// Queries the database on each call and keeps nothing between calls, so a caller that needs the
// value for many rows does better to hold on to it.
Variant PaisDaEmpresa(const Variant& empresa) {
  auto q = AbreQuery(kSqlPaisDaEmpresa, {{"CODIGO_EMPRESA", empresa}});
  // The row test comes first because there is no current record to read on an empty result; the
  // default Variant stands for the unknown country.
  return q->IsEmpty() ? Variant() : q->FieldByName("CODIGO_PAIS")->Value();
}

// Looks the field up with FindField, so a column the statement does not select gives "" just as a
// null does, instead of failing. A misspelt field name therefore goes unnoticed. The text "  12 "
// comes back as "12". The dataset itself must not be null, as it is used without a test.
std::string Texto(TDataSet* ds, const char* campo) {
  TField* f = ds->FindField(campo);
  return f ? Trim(f->AsString()) : std::string();
}

// Judges the trimmed text and not the number: a field holding 0 reads "0" and counts as filled,
// while one holding only blanks does not. Code that must treat zero as missing needs its own test.
bool Preenchido(TDataSet* ds, const char* campo) { return !Texto(ds, campo).empty(); }

// The steps run in this order because parameters have to be set while the query is closed, and the
// statement reads them when it opens. Rows from an earlier opening are gone after the call, along
// with the position in them.
void Reabre(TQuery* q, const std::vector<std::pair<std::string, Variant>>& parametros) {
  // Closing comes before the test for a statement, so a dataset without one is sure to end up
  // closed and Vazio then reports it as empty.
  q->Close();
  if (Trim(q->SQL.Text()).empty()) return;
  // A name the statement does not use is skipped, so one list of values can serve several queries.
  // The reverse is not checked: a parameter of the statement that is missing from the list is not
  // touched here and opens with whatever it held before.
  for (const auto& [nome, valor] : parametros)
    if (TParam* p = q->Params.FindParam(nome)) p->SetValue(valor);
  q->Open();
}

// Active is tested first, so IsEmpty is asked only of an open dataset. This lets a tab whose query
// has no statement yet be treated like one with no rows.
bool Vazio(TQuery* q) { return !q->Active() || q->IsEmpty(); }

}  // namespace detalhe_entrada

namespace {

// A grid's menu entry that stands for a button of the tab: it presses the
// button, and so only while the button may be pressed.
TMenuItem* ItemDoBotao(TForm* form, TPopupMenu* menu, const char* nome, const char* titulo,
                       const char* atalho, TSpeedButton* botao) {
  // The lambda copies the button's pointer as it is now, so the button must be created before its
  // menu entry. An entry made earlier would keep an unset pointer even after the button exists.
  return ItemMenu(form, menu, nome, titulo, atalho, [botao](TObject*) { PressionaBotao(botao); });
}

// Each entry is switched on and off with its button as the menu pops up,
// whichever rule of the screen last locked or freed the button.
void SegueBotoes(TPopupMenu* menu, std::vector<std::pair<TMenuItem*, TSpeedButton*>> itens) {
  // The list is moved into the handler because the parameter is gone when this function returns,
  // while the popup fires much later. The handler fills the menu's single OnPopup slot, so a
  // second call for the same menu replaces the first: pass all the pairs at once.
  menu->OnPopup = [itens = std::move(itens)](TObject*) {
    for (const auto& [item, botao] : itens) item->Enabled = botao->EnabledChain();
  };
}

}  // namespace

// The owner decides where the note comes from. If it is the list form, lista_ points to it; the
// cast gives null for another kind of owner, and the fields are then created without a source. The
// cast sits in the initialiser list because the steps in the body already read lista_.
TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* owner)
    : TF_DetailGrid2(owner), lista_(dynamic_cast<TF_Nota_Entrada_Novo*>(owner)) {
  Caption = "Detalhes Nota Entrada";
  // Announces this screen before the building steps run. If another screen is built while this one
  // lives, the pointer moves on to the newer one, which is why the destructor compares before
  // clearing.
  NotaEntradaDetalhe = this;
  // This step puts its buttons on ToolBar1 and its entries in PopupMenu1, neither of which is
  // created here: they must already exist when the base constructor returns.
  CriaBarraFerramentas();
  CriaCabecalho();
  // Has to follow CriaCabecalho, which creates Panel1, the parent of the groups made here.
  CriaGruposCabecalho();
  CriaValores();
  CriaPaginasInferiores();
  CriaPaginas();
  // Follows the page and header steps because it hands list sources to DBLookupUFDestino,
  // DBLookupTipoFrete and dbcomboTipo and data sources to the order grids. Run earlier, it would
  // use pointers not yet set.
  CriaDatasets();
  CriaDatasetsCabecalho();
  CriaAbaAnexos();
  CriaConsultaChave();
  // Comes last of the building steps, when the pages, grids and datasets that the tabs' own code
  // completes are all in place.
  CriaAbasDetalhe();
  FirstTabField = DBEdit1;
  // The supplier's label names its code; the buttons that show only a
  // picture are read by their hints.
  Label1->FocusControl = DBEdit1;
  // The list reads the button pointers at this moment, and they come from several steps: b_empresa
  // from the header, b_add_ordem from the groups, b_modalidade from the lower pages, b_add_item
  // from the main pages. The call must therefore stay below all of them.
  DaDicas({
      {b_empresa, "Pesquisar Empresa"},
      {b_fornecedor, "Pesquisar Fornecedor"},
      {b_propriedade, "Pesquisar Propriedade"},
      {b_categoria, "Pesquisar Categoria"},
      {b_indice, "Pesquisar Moeda"},
      {b_NFOrigem, "Pesquisar NF Origem"},
      {SpeedButton7, "Pesquisar Recepção"},
      {b_modalidade, "Pesquisar Modalidade Transporte"},
      {b_transportadora, "Pesquisar Transportadora"},
      {b_OrigemFrete, "Pesquisar Município Origem"},
      {b_DestinoFrete, "Pesquisar Município Destino"},
      {b_add_ordem, "Adiciona Ordem Compra"},
      {b_exclui_ordem, "Exclui Ordem Compra"},
      {b_add_item, "Adiciona Item"},
      {b_modifica_item, "Modifica Item"},
      {b_exclui_item, "Exclui Item"},
      {b_add_vencimento, "Adiciona um novo registro"},
      {b_modifica_vencimento, "Edita o registro corrente"},
      {b_exclui_vencimento, "Exclui o registro corrente"},
  });
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
  // Cleared only when it still points here. If a newer screen has taken the pointer over,
  // destroying the older one must not make the newer one unreachable.
  if (F_Nota_Entrada_Detalhe_Novo == this) F_Nota_Entrada_Detalhe_Novo = nullptr;
  if (NotaEntradaDetalhe == this) NotaEntradaDetalhe = nullptr;
}

TDataSet* TF_Nota_Entrada_Detalhe_Novo::NotaDoTitulo() const { return Nota(); }

// The screen has no note dataset of its own; it works on the list's Q_Nota_Entrada, so the record
// edited here is the list's current row, and moving the list moves this screen too. Without a list
// the result is null. EmEdicao accepts that and answers false, but code that uses the pointer
// directly has to test it.
TQuery* TF_Nota_Entrada_Detalhe_Novo::Nota() const {
  return lista_ ? lista_->Q_Nota_Entrada : nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::CriaBarraFerramentas() {
  using Tela = TF_Nota_Entrada_Detalhe_Novo;
  b_conferir_nota =
      BotaoPlano(this, ToolBar1, "b_conferir_nota", "&Fechar Nota", &Tela::b_conferir_notaClick);
  btnProtocolo = BotaoPlano(this, ToolBar1, "btnProtocolo", "Protocolo", &Tela::btnProtocoloClick);
  // Makes the three divergence and analysis buttons alike. It takes a pointer to member, so the
  // handler named at the call is the one that runs, with the clicked button passed on as sender.
  auto cx = [this](const char* nome, const char* titulo, void (Tela::*clique)(TObject*)) {
    auto* b = make<TcxButton>(this, nome, ToolBar1);
    b->Caption = titulo;
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    return b;
  };
  b_baixar = cx("b_baixar", "&Baixar Divergências", &Tela::b_baixarClick);
  b_reabrir = cx("b_reabrir", "Rea&brir Divergências", &Tela::b_reabrirClick);
  b_EnviarAnalise = cx("b_EnviarAnalise", "Enviar para Análise", &Tela::b_EnviarAnaliseClick);

  // A caption of "-" draws a separator, which sets the entries below apart from those the menu
  // already holds.
  N2 = ItemMenu(this, PopupMenu1, "N2", "-");
  // The popup items press their buttons: each acts only where its button could.
  FecharNota1 = ItemMenu(this, PopupMenu1, "FecharNota1", "Fechar Nota", "",
                         [this](TObject*) { PressionaBotao(b_conferir_nota); });
  BaixarDivergncias1 = ItemMenu(this, PopupMenu1, "BaixarDivergncias1", "Baixar Divergências", "",
                                [this](TObject*) { PressionaBotao(b_baixar); });
  ReabrirDivergncias1 = ItemMenu(this, PopupMenu1, "ReabrirDivergncias1", "Reabrir Divergências",
                                 "", [this](TObject*) { PressionaBotao(b_reabrir); });
  Protocolo1 = ItemMenu(this, PopupMenu1, "Protocolo1", "Protocolo", "",
                        [this](TObject*) { PressionaBotao(btnProtocolo); });
}

void TF_Nota_Entrada_Detalhe_Novo::CriaCabecalho() {
  using Tela = TF_Nota_Entrada_Detalhe_Novo;
  // With no list this is null. The edits and texts are still created, and the controls bound by
  // hand test for it first, so later steps can rely on the members being set either way.
  TDataSource* ds = lista_ ? lista_->DS_Nota_Entrada : nullptr;
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return CampoDB(this, nome, pai, ds, f);
  };
  auto texto = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return TextoDB(this, nome, pai, ds, f);
  };
  // Wraps an exit handler so that the read-only state is applied after it. The order matters:
  // applied first, a search button that the handler enables would stay usable on a note that is
  // only being shown. OnExit holds one handler, so assigning it again elsewhere would drop both
  // steps.
  auto saida = [this](TWinControl* e, void (Tela::*h)(TObject*)) {
    e->OnExit = [this, h](TObject* s) {
      (this->*h)(s);
      MantemSomenteLeitura();  // the field's rules may enable buttons
    };
  };
  auto clique = [this](TSpeedButton* b, void (Tela::*h)(TObject*)) {
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
  };

  Panel1 = Painel(this, "Panel1", this, alTop);
  Panel1->Height = 220;
  pnTopoEsquerdo = Painel(this, "pnTopoEsquerdo", Panel1, alLeft);

  lbEmpresa = Rotulo(this, "lbEmpresa", pnTopoEsquerdo, "Empresa");
  DBEdit5 = campo("DBEdit5", pnTopoEsquerdo, "CODIGO_EMPRESA");
  b_empresa = Botao(this, "b_empresa", pnTopoEsquerdo, "");
  DBText_Empresa = texto("DBText_Empresa", pnTopoEsquerdo, "RAZAO_SOCIAL_EMPRESA");
  saida(DBEdit5, &Tela::DBEdit5Exit);
  clique(b_empresa, &Tela::b_empresaClick);
  // Ties F3 in the company field to its search button, so the key and the click lead to the same
  // search. Fields that need other key handling get their own OnKeyDown instead.
  LigaF3(DBEdit5, b_empresa);
  lbSenha = Rotulo(this, "lbSenha", pnTopoEsquerdo, "Senha");
  // Captioned "Senha", but what it shows is SEQUENCIAL_NOTA_ENTRADA, the note's sequence number.
  // It is a display text, so the number cannot be typed over here.
  DBText_Senha = texto("DBText_Senha", pnTopoEsquerdo, "SEQUENCIAL_NOTA_ENTRADA");
  lbEntrada = Rotulo(this, "lbEntrada", pnTopoEsquerdo, "Entrada");
  DBDateEdit1 = make<TDBDateEdit>(this, "DBDateEdit1", pnTopoEsquerdo);
  if (ds) DBDateEdit1->bind(ds, "DATA_ENTRADA");
  DBDateEdit1->OnEnter = [this](TObject* s) { DBDateEdit1Enter(s); };
  saida(DBDateEdit1, &Tela::DBDateEdit1Exit);
  lbEmissao = Rotulo(this, "lbEmissao", pnTopoEsquerdo, "Emissão");
  dbDataEmissao = make<TcxDBDateEdit>(this, "dbDataEmissao", pnTopoEsquerdo);
  if (ds) dbDataEmissao->bind(ds, "DATA_EMISSAO");
  // Only entering the issue date has a handler here. Unlike the entry date above, leaving it runs
  // neither a rule nor the read-only step.
  dbDataEmissao->OnEnter = [this](TObject* s) { dbDataEmissaoEnter(s); };

  // The issuer row: the placeholders lie over the two edits.
  Label1 = Rotulo(this, "Label1", pnTopoEsquerdo, "Fornecedor");
  // The supplier can be given in two ways: this edit is bound to CGC_FORNECEDOR, the column for
  // what the screen calls CNPJ, and the next one to CODIGO_FORNECEDOR. Both belong to the same
  // note record, which is why each has an exit rule of its own.
  DBEdtCNPJPessoa = campo("DBEdtCNPJPessoa", pnTopoEsquerdo, "CGC_FORNECEDOR");
  DBEdit1 = campo("DBEdit1", pnTopoEsquerdo, "CODIGO_FORNECEDOR");
  b_fornecedor = Botao(this, "b_fornecedor", pnTopoEsquerdo, "");
  DBText1 = texto("DBText1", pnTopoEsquerdo, "RAZAO_SOCIAL_FORNECEDOR");
  // Plain edits with no data source: whatever text they show stays on the screen and cannot reach
  // the note record.
  edtCNPJTransparente = make<TEdit>(this, "edtCNPJTransparente", pnTopoEsquerdo);
  edtCodTransparente = make<TEdit>(this, "edtCodTransparente", pnTopoEsquerdo);
  for (TEdit* e : {edtCNPJTransparente, edtCodTransparente}) {
    // Left out of the tab order so that the keyboard goes straight to the bound edits beneath.
    // With tab stops, a user tabbing through would land on a prompt and type into a box that saves
    // nothing.
    e->TabStop = false;
    e->Color = clWindow;
    e->OnExit = [this](TObject* s) { edtCodTransparenteExit(s); };
  }
  // The prompts are written into the overlays and not into the bound edits, where "CNPJ" or
  // "Código" would become the field's value.
  edtCNPJTransparente->SetText("CNPJ");
  edtCodTransparente->SetText("Código");
  edtCNPJTransparente->OnEnter = [this](TObject* s) { edtCNPJTransparenteEnter(s); };
  edtCodTransparente->OnEnter = [this](TObject* s) { edtCodTransparenteEnter(s); };
  // The two supplier edits share the entry and key handlers, with the sender telling them apart,
  // but each has its own exit. F3 is not tied with LigaF3 here, so the keys of these fields are
  // DBEdit1KeyDown's business.
  for (TDBEdit* e : {DBEdit1, DBEdtCNPJPessoa}) {
    e->OnEnter = [this](TObject* s) { DBEdit1Enter(s); };
    e->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
  }
  DBEdit1->OnChange = [this](TObject* s) { DBEdit1Change(s); };
  saida(DBEdit1, &Tela::DBEdit1Exit);
  saida(DBEdtCNPJPessoa, &Tela::DBEdtCNPJPessoaExit);
  clique(b_fornecedor, &Tela::b_fornecedorClick);

  // The property's edit, button and description sit on a panel of their own, so all three can be
  // shown or hidden by switching one control.
  panel_propriedade = Painel(this, "panel_propriedade", pnTopoEsquerdo);
  DBEdit32 = campo("DBEdit32", panel_propriedade, "ID_PROPRIEDADE_RURAL");
  b_propriedade = Botao(this, "b_propriedade", panel_propriedade, "");
  DBText15 = texto("DBText15", panel_propriedade, "DESC_PROPRIEDADE_RURAL");
  saida(DBEdit32, &Tela::DBEdit32Exit);
  DBEdit32->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit32KeyDown(s, k, sh); };
  clique(b_propriedade, &Tela::b_propriedadeClick);

  lbCategoria = Rotulo(this, "lbCategoria", pnTopoEsquerdo, "Categoria");
  DBEdit28 = campo("DBEdit28", pnTopoEsquerdo, "SEQUENCIAL_CATEGORIA_ENTRADA");
  b_categoria = Botao(this, "b_categoria", pnTopoEsquerdo, "");
  DBText_Categoria = texto("DBText_Categoria", pnTopoEsquerdo, "NOME_CATEGORIA");
  saida(DBEdit28, &Tela::DBEdit28Exit);
  clique(b_categoria, &Tela::b_categoriaClick);
  LigaF3(DBEdit28, b_categoria);

  lbMoeda = Rotulo(this, "lbMoeda", pnTopoEsquerdo, "Moeda");
  DBEdit31 = campo("DBEdit31", pnTopoEsquerdo, "CODIGO_INDICE");
  b_indice = Botao(this, "b_indice", pnTopoEsquerdo, "");
  DBText_Indice = texto("DBText_Indice", pnTopoEsquerdo, "DESCRICAO_INDICE");
  saida(DBEdit31, &Tela::DBEdit31Exit);
  clique(b_indice, &Tela::b_indiceClick);
  LigaF3(DBEdit31, b_indice);

  lbModelo = Rotulo(this, "lbModelo", pnTopoEsquerdo, "Modelo");
  DBEdtModeloDocumento = campo("DBEdtModeloDocumento", pnTopoEsquerdo, "CODIGO_MODELO_DOCUMENTO");
  DBText_ModeloDocumento =
      texto("DBText_ModeloDocumento", pnTopoEsquerdo, "DESCRICAO_MODELO_DOCUMENTO");
  saida(DBEdtModeloDocumento, &Tela::DBEdtModeloDocumentoExit);
  lbEspecie = Rotulo(this, "lbEspecie", pnTopoEsquerdo, "Espécie");
  DBEdit_Especie = campo("DBEdit_Especie", pnTopoEsquerdo, "ESPECIE");
  lbSerie = Rotulo(this, "lbSerie", pnTopoEsquerdo, "Série");
  DBEdit3 = campo("DBEdit3", pnTopoEsquerdo, "SERIE");
  saida(DBEdit3, &Tela::DBEdit3Exit);
  lbNumero = Rotulo(this, "lbNumero", pnTopoEsquerdo, "Número");
  DBEdit4 = campo("DBEdit4", pnTopoEsquerdo, "NOTA_ENTRADA");
  lbDocumento = Rotulo(this, "lbDocumento", pnTopoEsquerdo, "Documento");
  DBEdit25 = campo("DBEdit25", pnTopoEsquerdo, "DOCUMENTO");
  lbComplemento = Rotulo(this, "lbComplemento", pnTopoEsquerdo, "a");
  DBEdit30 = campo("DBEdit30", pnTopoEsquerdo, "NUMERO_COMPLEMENTO");
  lbNFOrigem = Rotulo(this, "lbNFOrigem", pnTopoEsquerdo, "NF Origem");
  // The origin note's number goes to NOTA_COMPLEMENTO and its series to SERIE_COMPLEMENTO.
  // NUMERO_COMPLEMENTO, bound just above, is another column: the second number of the pair that
  // reads "Documento ... a ...".
  dbNFOrigem = campo("dbNFOrigem", pnTopoEsquerdo, "NOTA_COMPLEMENTO");
  b_NFOrigem = Botao(this, "b_NFOrigem", pnTopoEsquerdo, "");
  clique(b_NFOrigem, &Tela::b_NFOrigemClick);
  LigaF3(dbNFOrigem, b_NFOrigem);
  lbSerieOrigem = Rotulo(this, "lbSerieOrigem", pnTopoEsquerdo, "Série NF Origem");
  dbSerieOrigem = campo("dbSerieOrigem", pnTopoEsquerdo, "SERIE_COMPLEMENTO");

  lbChaveAcesso = Rotulo(this, "lbChaveAcesso", pnTopoEsquerdo, "Chave de Acesso");
  DBEdit_ChaveAcessoNFe = campo("DBEdit_ChaveAcessoNFe", pnTopoEsquerdo, "CHAVE_ACESSO_NFE");
  saida(DBEdit_ChaveAcessoNFe, &Tela::DBEdit_ChaveAcessoNFeExit);
  imgChaveValidaSefaz = make<TImage>(this, "imgChaveValidaSefaz", pnTopoEsquerdo);
  // Hidden from the start, so the picture makes no statement about an access key before one has
  // been checked.
  imgChaveValidaSefaz->Hide();
  PnConsultaChaveAcesso = Painel(this, "PnConsultaChaveAcesso", pnTopoEsquerdo);
  SBConsultaSEFAZ = Botao(this, "SBConsultaSEFAZ", PnConsultaChaveAcesso, "",
                          "Consultar situação da Nota na SEFAZ.");
  SBSinconizaSEFAZ =
      Botao(this, "SBSinconizaSEFAZ", PnConsultaChaveAcesso, "", "Sincronizar com SEFAZ.");
  clique(SBConsultaSEFAZ, &Tela::SBConsultaSEFAZClick);
  clique(SBSinconizaSEFAZ, &Tela::SBSinconizaSEFAZClick);
  SBResultadoSefazOk = Botao(this, "SBResultadoSefazOk", PnConsultaChaveAcesso, "");
  SBResultadoSefazErro = Botao(this, "SBResultadoSefazErro", PnConsultaChaveAcesso, "");
  // Both result buttons start hidden and the label beside them blank, so before a query the panel
  // claims neither success nor error. Code that shows one of them should hide the other, since
  // both share the panel.
  SBResultadoSefazOk->Hide();
  SBResultadoSefazErro->Hide();
  LblResultadoSefaz = Rotulo(this, "LblResultadoSefaz", PnConsultaChaveAcesso, "");
  TimerSefaz = make<TTimer>(this, "TimerSefaz");
  // Switched off first because a VCL timer starts enabled; it runs only once some code enables it.
  // The interval is in milliseconds, so 6000 gives the first tick six seconds after that, and
  // further ticks every six seconds until it is disabled.
  TimerSefaz->SetEnabled(false);
  TimerSefaz->SetInterval(6000);
  TimerSefaz->OnTimer = [this](TObject* s) { TimerSefazTimer(s); };

  lbUFDestino = Rotulo(this, "lbUFDestino", pnTopoEsquerdo, "UF Destino");
  DBLookupUFDestino = make<TDBLookupComboBox>(this, "DBLookupUFDestino", pnTopoEsquerdo);
  // Only the stored side is bound here. The list of states gets its source in CriaDatasets, since
  // Q_UF does not exist yet.
  if (ds) DBLookupUFDestino->bind(ds, "UF_DESTINO");

  PnRecepcao = Painel(this, "PnRecepcao", Panel1);
  PnRecepcao->Caption = "Recepção Produto";
  DBEdit16 = campo("DBEdit16", PnRecepcao, "ID_RECEPCAO_PRODUTO");
  SpeedButton7 = Botao(this, "SpeedButton7", PnRecepcao, "");
  saida(DBEdit16, &Tela::DBEdit16Exit);
  clique(SpeedButton7, &Tela::SpeedButton7Click);
  LigaF3(DBEdit16, SpeedButton7);

  panel_Solicitante = Painel(this, "panel_Solicitante", Panel1);
  panel_Solicitante->Caption = "Solicitante";
  DBEdit11 = campo("DBEdit11", panel_Solicitante, "CODIGO_FUNCIONARIO");
  b_solicitante = Botao(this, "b_solicitante", panel_Solicitante, "");
  DBText_Solicitante = texto("DBText_Solicitante", panel_Solicitante, "NOME");
  saida(DBEdit11, &Tela::DBEdit11Exit);
  clique(b_solicitante, &Tela::b_solicitanteClick);
  LigaF3(DBEdit11, b_solicitante);

  PnlContaCorrente = Painel(this, "PnlContaCorrente", Panel1);
  PnlContaCorrente->Caption = "Fechamento Comissão Venda";
  DBEdit_ContaCorrenteAgente =
      campo("DBEdit_ContaCorrenteAgente", PnlContaCorrente, "ID_CONTA_CORRENTE_AGENTE");
  b_contacorrente = Botao(this, "b_contacorrente", PnlContaCorrente, "");
  saida(DBEdit_ContaCorrenteAgente, &Tela::DBEdit_ContaCorrenteAgenteExit);
  clique(b_contacorrente, &Tela::b_contacorrenteClick);
  // The commission closing's F3 searches even while its button is off.
  DBEdit_ContaCorrenteAgente->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    // LigaF3 is not used here because the search has to stay within reach with the button off;
    // calling the click handler directly gets past the button's state.
    if (Key == VK_F3) {
      // Zeroing the key marks it as handled, so nothing else reacts to the same F3. It is done
      // before the search, so it holds even if the search raises an exception. The button is
      // passed as sender, as in a real click.
      Key = 0;
      b_contacorrenteClick(b_contacorrente);
    }
  };
  Pnl_FechamentoComissaEntidade = Painel(this, "Pnl_FechamentoComissaEntidade", Panel1);
  lbFechamentoComissaoEntidade =
      Rotulo(this, "lbFechamentoComissaoEntidade", Pnl_FechamentoComissaEntidade,
             "Fechamento Comissão Compra");
  DBE_ComissaoEntidade =
      campo("DBE_ComissaoEntidade", Pnl_FechamentoComissaEntidade, "ID_CONTA_CORRENTE_ENTIDADE");
  b_comissaoentidade = Botao(this, "b_comissaoentidade", Pnl_FechamentoComissaEntidade, "");
  saida(DBE_ComissaoEntidade, &Tela::DBE_ComissaoEntidadeExit);
  DBE_ComissaoEntidade->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    DBE_ComissaoEntidadeKeyDown(s, k, sh);
  };
  clique(b_comissaoentidade, &Tela::b_comissaoentidadeClick);
}

// The groups of the header that a category shows one at a time: purchase,
// cattle and fuel orders, occurrence reports, the expense contract and the
// freight letter.
void TF_Nota_Entrada_Detalhe_Novo::CriaGruposCabecalho() {
  using Tela = TF_Nota_Entrada_Detalhe_Novo;
  TDataSource* ds = lista_ ? lista_->DS_Nota_Entrada : nullptr;
  auto botao = [this](const char* nome, TWinControl* pai, void (Tela::*h)(TObject*),
                      const char* dica = "") {
    TSpeedButton* b = Botao(this, nome, pai, "", dica);
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };

  // The purchase order group is left visible, while the groups created after it are hidden at
  // once. They share Panel1, so the screen starts with this one until the category's rules switch
  // groups; a new group added here should start hidden as well.
  GroupBox1 = Grupo(this, "GroupBox1", Panel1, "Ordem Compra");
  b_add_ordem = botao("b_add_ordem", GroupBox1, &Tela::b_add_ordemClick);
  b_exclui_ordem = botao("b_exclui_ordem", GroupBox1, &Tela::b_exclui_ordemClick);
  // Grade returns the view and hands the grid back through the pointer argument, so one call sets
  // two members. The data source is null because the datasets come later; CriaDatasets attaches
  // them to the order grids of this method.
  view_OC = Grade(this, "grd_OC", GroupBox1, nullptr, &grd_OC, "view_OC");
  gbBoletimOcorrencia = Grupo(this, "gbBoletimOcorrencia", Panel1, "Boletim Ocorrência");
  gbBoletimOcorrencia->Hide();
  SpeedButton8 =
      botao("SpeedButton8", gbBoletimOcorrencia, &Tela::SpeedButton8Click, "Adiciona registro ");
  SpeedButton9 =
      botao("SpeedButton9", gbBoletimOcorrencia, &Tela::SpeedButton9Click, "Exclui registro ");
  view_BoletimOcorrencia = Grade(this, "grd_BoletimOcorrencia", gbBoletimOcorrencia, nullptr,
                                 &grd_BoletimOcorrencia, "view_BoletimOcorrencia");
  GRB_RegraFinanceira = Grupo(this, "GRB_RegraFinanceira", Panel1, "Regra Financeira");
  GRB_RegraFinanceira->Hide();
  cxDB_RegraFinanceira = make<TcxDBRadioGroup>(this, "cxDB_RegraFinanceira", GRB_RegraFinanceira);
  // The radio group is prepared before it is bound, so that the note's value meets a group that is
  // ready to show it.
  PreparaRegraFinanceira(*cxDB_RegraFinanceira);
  if (ds) cxDB_RegraFinanceira->bind(ds, "REGRA_FINANCEIRA_DEVOLUCAO");
  gbOrdemAbastecimento = Grupo(this, "gbOrdemAbastecimento", Panel1, "Ordem Abastecimento");
  gbOrdemAbastecimento->Hide();
  btnAdicionaOrdemAbastecimento =
      botao("btnAdicionaOrdemAbastecimento", gbOrdemAbastecimento,
            &Tela::btnAdicionaOrdemAbastecimentoClick, "Adiciona registro ");
  btnExcluiOrdemAbastecimento = botao("btnExcluiOrdemAbastecimento", gbOrdemAbastecimento,
                                      &Tela::btnExcluiOrdemAbastecimentoClick, "Exclui registro ");
  view_OrdemAbastecimento = Grade(this, "grd_OrdemAbastecimento", gbOrdemAbastecimento, nullptr,
                                  &grd_OrdemAbastecimento, "view_OrdemAbastecimento");
  groupOrdemCompraAnimais = Grupo(this, "groupOrdemCompraAnimais", Panel1, "Ordem Compra Animais");
  groupOrdemCompraAnimais->Hide();
  btnAdicionaOc = botao("btnAdicionaOc", groupOrdemCompraAnimais, &Tela::btnAdicionaOcClick,
                        "Adiciona registro ");
  btnExcluiOc =
      botao("btnExcluiOc", groupOrdemCompraAnimais, &Tela::btnExcluiOcClick, "Exclui registro ");
  view_OrdCompAnimais = Grade(this, "grd_OrdCompAnimais", groupOrdemCompraAnimais, nullptr,
                              &grd_OrdCompAnimais, "view_OrdCompAnimais");

  grbContratoDespesas = Grupo(this, "grbContratoDespesas", Panel1, "Contrato Despesas");
  grbContratoDespesas->Hide();
  edtContrato = CampoDB(this, "edtContrato", grbContratoDespesas, ds, "ID_CONTRATO");
  btnContrato =
      botao("btnContrato", grbContratoDespesas, &Tela::btnContratoClick, "Pesquisar Contrato");
  txtContrato = TextoDB(this, "txtContrato", grbContratoDespesas, ds, "DESCRICAO_CONTRATO");
  edtParcela = CampoDB(this, "edtParcela", grbContratoDespesas, ds, "NUMERO_TITULO");
  edtParcela->OnExit = [this](TObject* s) { edtParcelaExit(s); };
  btnParcela =
      botao("btnParcela", grbContratoDespesas, &Tela::btnParcelaClick, "Pesquisar Parcela");
  // A display text, so the instalment's value can be seen but not typed, whereas the due date
  // beside it is an edit.
  txtValor = TextoDB(this, "txtValor", grbContratoDespesas, ds, "VALOR_TITULO");
  edtDataVencimento =
      CampoDB(this, "edtDataVencimento", grbContratoDespesas, ds, "VENCIMENTO_PARCELA");
  RotulaCampos(this, {{edtContrato, "Contrato"},
                      {edtParcela, "Parcela"},
                      {txtValor, "Valor"},
                      {edtDataVencimento, "Vencimento"}});

  gbCartaFrete = Grupo(this, "gbCartaFrete", Panel1, "Carta Frete");
  gbCartaFrete->Hide();
}

void TF_Nota_Entrada_Detalhe_Novo::CriaValores() {
  TDataSource* ds = lista_ ? lista_->DS_Nota_Entrada : nullptr;
  pnValores = Painel(this, "pnValores", this, alBottom);
  // Describes one field of the value block. Its first member is a reference to the form's pointer,
  // so the loop below sets the form's own member. With a plain pointer only the copy in the table
  // would be set, and code using DBEdit_Frete later would find it unset.
  struct Valor {
    TDBEdit*& edit;
    const char* nome;
    const char* campo;
    const char* nomeRotulo;
    const char* rotulo;
  };
  for (const Valor& v : {
           Valor{DBEdit_TotalProdutos, "DBEdit_TotalProdutos", "TOTAL_PRODUTOS", "lbTotalProdutos",
                 "Valor Produtos"},
           Valor{DBEdit_Frete, "DBEdit_Frete", "FRETE", "lbFrete", "Frete"},
           Valor{DBEdit_ValorIPI, "DBEdit_ValorIPI", "VALOR_IPI", "lbValorIPI", "IPI"},
           Valor{DBEdit_ValorServico, "DBEdit_ValorServico", "VALOR_SERVICO", "lbValorServico",
                 "Valor Serviço"},
           Valor{DBEdit8, "DBEdit8", "DESCONTOS", "lbDescontos", "Descontos"},
           Valor{DBEdit_DespesasAcessorias, "DBEdit_DespesasAcessorias", "DESPESAS_ACESSORIAS",
                 "lbDespesasAcessorias", "Despesas Acessórias"},
           Valor{DBEdit_SubstituicaoICMS, "DBEdit_SubstituicaoICMS", "SUBSTITUICAO_ICMS",
                 "lbSubstituicaoICMS", "ICMS Substituição"},
           Valor{DBEdit_ValorTotal, "DBEdit_ValorTotal", "VALOR_TOTAL", "lbValorTotal",
                 "Valor Total"},
       }) {
    Rotulo(this, v.nomeRotulo, pnValores, v.rotulo);
    // The entry is const, but that does not extend to what its reference refers to, so the
    // assignment is allowed. For the first entry it sets DBEdit_TotalProdutos to an edit bound to
    // TOTAL_PRODUTOS. To add a value to the block, one more entry is enough.
    v.edit = CampoDB(this, v.nome, pnValores, ds, v.campo);
  }
  // Freight and ICMS-ST come from the items.
  for (TDBEdit* e : {DBEdit_Frete, DBEdit_SubstituicaoICMS}) {
    // Disabled as well as coloured, because the colour alone would not stop typing. A figure typed
    // here would compete with the one summed from the items.
    e->SetEnabled(false);
    e->Color = clMenu;
  }
  // Recalculates the total only while the note is being edited or inserted. Without the test,
  // merely tabbing through the fields of a stored note would run the calculation on it.
  auto recalcula = [this](TObject* s) {
    if (EmEdicao(Nota())) Valor_Total(s);
  };
  // Freight and ICMS-ST are in this list although they start disabled. A disabled edit cannot take
  // the focus, so their exits fire only if other code enables them, and the total then follows.
  for (TDBEdit* e : {DBEdit_Frete, DBEdit_ValorIPI, DBEdit_SubstituicaoICMS, DBEdit_ValorServico})
    e->OnExit = recalcula;
  // Products, accessory expenses and discounts have exit methods of their own instead of the
  // shared one, so the edit-state test above does not cover them.
  DBEdit_TotalProdutos->OnEnter = [this](TObject* s) { DBEdit_TotalProdutosEnter(s); };
  DBEdit_TotalProdutos->OnExit = [this](TObject* s) { DBEdit_TotalProdutosExit(s); };
  DBEdit_DespesasAcessorias->OnEnter = [this](TObject* s) { DBEdit_DespesasAcessoriasEnter(s); };
  DBEdit_DespesasAcessorias->OnExit = [this](TObject* s) { DBEdit_DespesasAcessoriasExit(s); };
  DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
  // The total has an entry handler but no exit handler, so a figure typed here does not set off a
  // recalculation on leaving.
  DBEdit_ValorTotal->OnEnter = [this](TObject* s) { DBEdit_ValorTotalEnter(s); };

  pnlPeso = Painel(this, "pnlPeso", pnValores);
  Rotulo(this, "lbPesoBruto", pnlPeso, "Peso Bruto");
  DBEdit_PesoBruto = CampoDB(this, "DBEdit_PesoBruto", pnlPeso, ds, "PESO_BRUTO");
  Rotulo(this, "lbPesoLiquido", pnlPeso, "Peso Líquido");
  DBEdit_PesoLiquido = CampoDB(this, "DBEdit_PesoLiquido", pnlPeso, ds, "PESO_LIQUIDO");
}

// The lower page control: transport data, the note's account and cost
// object, and the energy note's connection data.
void TF_Nota_Entrada_Detalhe_Novo::CriaPaginasInferiores() {
  using Tela = TF_Nota_Entrada_Detalhe_Novo;
  TDataSource* ds = lista_ ? lista_->DS_Nota_Entrada : nullptr;
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return CampoDB(this, nome, pai, ds, f);
  };
  auto texto = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return TextoDB(this, nome, pai, ds, f);
  };
  // Wires a code field and its search button together: leaving the field runs its rule and then
  // the read-only step, in that order for the same reason as in the header, and F3 leads to the
  // button. The exit handler comes before the click handler in the arguments; both have the same
  // type, so swapping them would compile unnoticed.
  auto pesquisa = [this](TDBEdit* e, TSpeedButton* b, void (Tela::*saida)(TObject*),
                         void (Tela::*clique)(TObject*)) {
    e->OnExit = [this, saida](TObject* s) {
      (this->*saida)(s);
      MantemSomenteLeitura();  // the field's rules may enable buttons
    };
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    LigaF3(e, b);
  };

  pnlPageControl2 = Painel(this, "pnlPageControl2", this, alBottom);
  PageControl2 = make<TPageControl>(this, "PageControl2", pnlPageControl2);
  tbsTransporte = Pagina(this, "tbsTransporte", PageControl2, "Transporte");
  PnlTransporte = Painel(this, "PnlTransporte", tbsTransporte, alClient);
  pnlTransporteEsquerdo = Painel(this, "pnlTransporteEsquerdo", PnlTransporte, alLeft);
  pnlTipoFrete = Painel(this, "pnlTipoFrete", pnlTransporteEsquerdo);
  lbTipoFrete = Rotulo(this, "lbTipoFrete", pnlTipoFrete, "Tipo Frete");
  DBLookupTipoFrete = make<TDBLookupComboBox>(this, "DBLookupTipoFrete", pnlTipoFrete);
  if (ds) DBLookupTipoFrete->bind(ds, "TIPO_FRETE");
  pnlModalidade = Painel(this, "pnlModalidade", pnlTransporteEsquerdo);
  lbModalidade = Rotulo(this, "lbModalidade", pnlModalidade, "Modalidade Transporte");
  DBEdit17 = campo("DBEdit17", pnlModalidade, "CODIGO_MODALIDADE_TRANSPORTE");
  b_modalidade = Botao(this, "b_modalidade", pnlModalidade, "");
  // The description is a column of the same note record as the code, not a lookup made by this
  // control. After the code changes, the text follows only once the record's
  // DESCRICAO_MODALIDADE_TRANSP does. The other descriptions on this page work the same way.
  DBText_Modalidade = texto("DBText_Modalidade", pnlModalidade, "DESCRICAO_MODALIDADE_TRANSP");
  pesquisa(DBEdit17, b_modalidade, &Tela::DBEdit17Exit, &Tela::b_modalidadeClick);
  lbTransportadora = Rotulo(this, "lbTransportadora", pnlTransporteEsquerdo, "Transportadora");
  DBEdit13 = campo("DBEdit13", pnlTransporteEsquerdo, "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = Botao(this, "b_transportadora", pnlTransporteEsquerdo, "");
  // The plain RAZAO_SOCIAL is the carrier's name in the note query; the company's and the
  // supplier's names are in the columns with a suffix, used in the header.
  DBText_Transportadora = texto("DBText_Transportadora", pnlTransporteEsquerdo, "RAZAO_SOCIAL");
  pesquisa(DBEdit13, b_transportadora, &Tela::DBEdit13Exit, &Tela::b_transportadoraClick);
  lbPlaca = Rotulo(this, "lbPlaca", pnlTransporteEsquerdo, "Placa Veículo / UF");
  DBEdit_Placa = campo("DBEdit_Placa", pnlTransporteEsquerdo, "PLACA_VEICULO");
  DBEdit_UFPlaca = campo("DBEdit_UFPlaca", pnlTransporteEsquerdo, "UF_PLACA");
  lbOrigemFrete = Rotulo(this, "lbOrigemFrete", pnlTransporteEsquerdo, "Município Origem");
  DBEdit_OrigemFrete = campo("DBEdit_OrigemFrete", pnlTransporteEsquerdo, "ORIGEM_FRETE");
  b_OrigemFrete = Botao(this, "b_OrigemFrete", pnlTransporteEsquerdo, "");
  DBText_OrigemFrete = texto("DBText_OrigemFrete", pnlTransporteEsquerdo, "CID_ORIG_DESC");
  pesquisa(DBEdit_OrigemFrete, b_OrigemFrete, &Tela::DBEdit_OrigemFreteExit,
           &Tela::b_OrigemFreteClick);
  lbDestinoFrete = Rotulo(this, "lbDestinoFrete", pnlTransporteEsquerdo, "Município Destino");
  DBEdit_DestinoFrete = campo("DBEdit_DestinoFrete", pnlTransporteEsquerdo, "DESTINO_FRETE");
  b_DestinoFrete = Botao(this, "b_DestinoFrete", pnlTransporteEsquerdo, "");
  DBText_DestinoFrete = texto("DBText_DestinoFrete", pnlTransporteEsquerdo, "CID_DEST_DESC");
  pesquisa(DBEdit_DestinoFrete, b_DestinoFrete, &Tela::DBEdit_DestinoFreteExit,
           &Tela::b_DestinoFreteClick);
  pnlVolumes = Painel(this, "pnlVolumes", PnlTransporte);
  lbQuantidadeVolumes = Rotulo(this, "lbQuantidadeVolumes", pnlVolumes, "Quantidade");
  DBEdit_QuantidadeVolumes = campo("DBEdit_QuantidadeVolumes", pnlVolumes, "QUANTIDADE_VOLUMES");
  lbEspecieVolumes = Rotulo(this, "lbEspecieVolumes", pnlVolumes, "Espécie");
  DBEdit_EspecieVolumes = campo("DBEdit_EspecieVolumes", pnlVolumes, "ESPECIE_VOLUMES");

  tbsContabil = Pagina(this, "tbsContabil", PageControl2, "Contábil");
  pnlContabil = Painel(this, "pnlContabil", tbsContabil, alClient);
  DBEdit23 = campo("DBEdit23", pnlContabil, "CODIGO_EMPENHO");
  // Read "Conta Contábil" under the unified chart (the show sets it).
  L_Empenho = RotuloDe(this, "L_Empenho", DBEdit23, "Empenho");
  b_empenho = Botao(this, "b_empenho", pnlContabil, "");
  // The account and the cost object are not wired with the helper above: they get a click and F3
  // but no exit handler here, so leaving the field after typing a code runs no rule set by this
  // step.
  b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
  LigaF3(DBEdit23, b_empenho);
  DBText_Empenho = texto("DBText_Empenho", pnlContabil, "DESCRICAO_EMPENHO");
  DBEdit24 = campo("DBEdit24", pnlContabil, "CODIGO_OBJETO_CUSTO");
  RotuloDe(this, "lbObjetoCusto", DBEdit24, "Objeto Custo");
  b_objeto_custo = Botao(this, "b_objeto_custo", pnlContabil, "");
  b_objeto_custo->OnClick = [this](TObject* s) { b_objeto_custoClick(s); };
  LigaF3(DBEdit24, b_objeto_custo);
  DBText_ObjetoCusto = texto("DBText_ObjetoCusto", pnlContabil, "DESCRICAO_OBJETO_CUSTO");

  tbsEnergia = Pagina(this, "tbsEnergia", PageControl2, "Energia");
  pnlEnergia = Painel(this, "pnlEnergia", tbsEnergia, alClient);
  DBLookupTipoLigacao = make<TDBLookupComboBox>(this, "DBLookupTipoLigacao", pnlEnergia);
  DBLookupGrupoTensao = make<TDBLookupComboBox>(this, "DBLookupGrupoTensao", pnlEnergia);
  // The two lookups are always created and only the binding depends on the list, so CriaDatasets
  // can give them their sources without a test.
  if (ds) {
    DBLookupTipoLigacao->bind(ds, "CODIGO_TIPO_LIGACAO");
    DBLookupGrupoTensao->bind(ds, "CODIGO_GRUPO_TENSAO");
  }
}

// The main page control and, on each tab, the containers and buttons the
// screen's states switch; what the grids show is the tabs' own files'.
void TF_Nota_Entrada_Detalhe_Novo::CriaPaginas() {
  using Tela = TF_Nota_Entrada_Detalhe_Novo;
  auto botao = [this](const char* nome, TWinControl* pai, void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "");
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };

  TabSheetItens = Pagina(this, "TabSheetItens", PageControl1, "I&tens");
  Panel7 = Painel(this, "Panel7", TabSheetItens, alTop);
  b_add_item = botao("b_add_item", Panel7, &Tela::b_add_itemClick);
  b_modifica_item = botao("b_modifica_item", Panel7, &Tela::b_modifica_itemClick);
  b_exclui_item = botao("b_exclui_item", Panel7, &Tela::b_exclui_itemClick);
  b_Historico_OC = make<TcxButton>(this, "b_Historico_OC", Panel7);
  b_Historico_OC->Hint = "Histórico OC";
  b_Historico_OC->OnClick = [this](TObject* s) { b_Historico_OCClick(s); };
  GroupBox2 = Grupo(this, "GroupBox2", Panel7, "");
  cbCampoPesq = make<TComboBox>(this, "cbCampoPesq", GroupBox2);
  // The drop-down list style allows only the listed entries, so code that reads the chosen index
  // need not deal with free text.
  cbCampoPesq->Style = csDropDownList;
  cbCampoPesq->Items.Add("Código");
  cbCampoPesq->Items.Add("Descrição");
  // Selects "Código" so that the search starts with a valid field. It has to follow the two Add
  // calls, since index 0 exists only once there is an item; without it the index would be -1,
  // meaning no choice.
  cbCampoPesq->SetItemIndex(0);
  edtPesq = make<TEdit>(this, "edtPesq", GroupBox2);
  view_ItensEntrada = GradeBandas(this, "grd_ItensEntrada", TabSheetItens, nullptr,
                                  &grd_ItensEntrada, "view_ItensEntrada");

  TabSheetImpostos = Pagina(this, "TabSheetImpostos", PageControl1, "Imp&ostos");
  grpICMS = Grupo(this, "grpICMS", TabSheetImpostos, "ICMS/IPI/PIS/COFINS/ISS");
  Panel8 = Painel(this, "Panel8", grpICMS, alTop);
  // A combo box, whatever its name suggests. Code that handles Edit1 must use it as one.
  Edit1 = make<TComboBox>(this, "Edit1", Panel8);
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Label32 = Rotulo(this, "Label32", Panel8, "");
  b_gera_tributacao = botao("b_gera_tributacao", Panel8, &Tela::b_gera_tributacaoClick);
  b_gera_tributacao->Caption = "Processar";
  view_Tributacao =
      Grade(this, "grd_Tributacao", grpICMS, nullptr, &grd_Tributacao, "view_Tributacao");
  Panel13 = Painel(this, "Panel13", grpICMS, alRight);
  b_adiciona_tributacao =
      botao("b_adiciona_tributacao", Panel13, &Tela::b_adiciona_tributacaoClick);
  b_exclui_tributacao = botao("b_exclui_tributacao", Panel13, &Tela::b_exclui_tributacaoClick);
  grpOutrosImpostos = Grupo(this, "grpOutrosImpostos", TabSheetImpostos, "Outros Impostos");
  view_OutrosImpostos = Grade(this, "grd_OutrosImpostos", grpOutrosImpostos, nullptr,
                              &grd_OutrosImpostos, "view_OutrosImpostos");
  Panel12 = Painel(this, "Panel12", grpOutrosImpostos, alRight);
  // Takes care with the names: b_add_tributacao and b_del_tributacao belong to the other taxes
  // group, while b_adiciona_tributacao and b_exclui_tributacao above belong to the ICMS group.
  // Mixing them up would work on the wrong grid.
  b_add_tributacao = botao("b_add_tributacao", Panel12, &Tela::b_add_tributacaoClick);
  b_modifica_tributacao =
      botao("b_modifica_tributacao", Panel12, &Tela::b_modifica_tributacaoClick);
  b_del_tributacao = botao("b_del_tributacao", Panel12, &Tela::b_del_tributacaoClick);

  TabSheetFrete = Pagina(this, "TabSheetFrete", PageControl1, "Rateio de Frete");
  panelFrete = Painel(this, "panelFrete", TabSheetFrete, alTop);
  B_Adiciona_Nota = botao("B_Adiciona_Nota", panelFrete, &Tela::B_Adiciona_NotaClick);
  B_Exclui_Nota = botao("B_Exclui_Nota", panelFrete, &Tela::B_Exclui_NotaClick);
  view_FreteNota =
      Grade(this, "grd_FreteNota", TabSheetFrete, nullptr, &grd_FreteNota, "view_FreteNota");
  PopupMenu6 = make<TPopupMenu>(this, "PopupMenu6");
  // The entry takes its button's pointer now, which is why the menu is built after the buttons of
  // the tab.
  Adiciona4 = ItemDoBotao(this, PopupMenu6, "Adiciona4", "Adiciona", "Ins", B_Adiciona_Nota);
  Exclui4 = ItemDoBotao(this, PopupMenu6, "Exclui4", "Exclui", "Ctrl+Del", B_Exclui_Nota);
  // The pairs copy the item pointers at the time of the call, so it has to follow the lines that
  // set them. An entry left out of the list would still respect its button when chosen, but would
  // not look disabled.
  SegueBotoes(PopupMenu6, {{Adiciona4, B_Adiciona_Nota}, {Exclui4, B_Exclui_Nota}});
  grd_FreteNota->PopupMenu = PopupMenu6;

  TabSheetCusto = Pagina(this, "TabSheetCusto", PageControl1, "Fin&anceiro");
  pnDistribuicaoFinanceiraTopo = Painel(this, "pnDistribuicaoFinanceiraTopo", TabSheetCusto, alTop);
  GrCusto = Grupo(this, "GrCusto", TabSheetCusto, "Distribuição Financeira");
  Panel16 = Painel(this, "Panel16", GrCusto, alRight);
  b_AdicionaCusto = botao("b_AdicionaCusto", Panel16, &Tela::b_AdicionaCustoClick);
  b_ModificaCusto = botao("b_ModificaCusto", Panel16, &Tela::b_ModificaCustoClick);
  b_ExcluiCusto = botao("b_ExcluiCusto", Panel16, &Tela::b_ExcluiCustoClick);
  view_DistribuicaoCusto = Grade(this, "grd_DistribuicaoCusto", GrCusto, nullptr,
                                 &grd_DistribuicaoCusto, "view_DistribuicaoCusto");
  PopupMenu8 = make<TPopupMenu>(this, "PopupMenu8");
  MenuItem2 = ItemDoBotao(this, PopupMenu8, "MenuItem2", "&Adiciona", "Ins", b_AdicionaCusto);
  MenuItem4 = ItemDoBotao(this, PopupMenu8, "MenuItem4", "&Modifica", "Enter", b_ModificaCusto);
  MenuItem5 = ItemDoBotao(this, PopupMenu8, "MenuItem5", "&Exclui", "Ctrl+Del", b_ExcluiCusto);
  SegueBotoes(
      PopupMenu8,
      {{MenuItem2, b_AdicionaCusto}, {MenuItem4, b_ModificaCusto}, {MenuItem5, b_ExcluiCusto}});
  // Each grid gets a menu of its own, because the same keys, such as Ins and Ctrl+Del, stand for
  // different buttons on the freight, cost and payable title grids.
  grd_DistribuicaoCusto->PopupMenu = PopupMenu8;
  pnlTitulos = Painel(this, "pnlTitulos", TabSheetCusto, alRight);
  b_add_vencimento = botao("b_add_vencimento", pnlTitulos, &Tela::b_add_vencimentoClick);
  b_modifica_vencimento =
      botao("b_modifica_vencimento", pnlTitulos, &Tela::b_modifica_vencimentoClick);
  b_exclui_vencimento = botao("b_exclui_vencimento", pnlTitulos, &Tela::b_exclui_vencimentoClick);
  view_Titulo_Pagar = Grade(this, "grd_Titulo_Pagar", TabSheetCusto, nullptr, &grd_Titulo_Pagar,
                            "view_Titulo_Pagar");
  // This menu has no member on the form. The form still owns it and frees it, and the grid's
  // PopupMenu is the way to reach it afterwards.
  auto* titulos = make<TPopupMenu>(this, "PopupTituloPagar");
  AdicionaVencimento1 =
      ItemDoBotao(this, titulos, "AdicionaVencimento1", "Adiciona", "Ins", b_add_vencimento);
  ModificaVencimento1 =
      ItemDoBotao(this, titulos, "ModificaVencimento1", "Modifica", "Enter", b_modifica_vencimento);
  ExcluiVencimento1 =
      ItemDoBotao(this, titulos, "ExcluiVencimento1", "Exclui", "Ctrl+Del", b_exclui_vencimento);
  SegueBotoes(titulos, {{AdicionaVencimento1, b_add_vencimento},
                        {ModificaVencimento1, b_modifica_vencimento},
                        {ExcluiVencimento1, b_exclui_vencimento}});
  grd_Titulo_Pagar->PopupMenu = titulos;

  TabSheetConferencia = Pagina(this, "TabSheetConferencia", PageControl1, "Conferência");
  pgcConferencia = make<TPageControl>(this, "pgcConferencia", TabSheetConferencia);
  tbsDivergenciaNota = Pagina(this, "tbsDivergenciaNota", pgcConferencia, "Divergências Nota");
  tbsDivergenciaCompra =
      Pagina(this, "tbsDivergenciaCompra", pgcConferencia, "Divergências Compra");
  tbsDivergenciaResolvida =
      Pagina(this, "tbsDivergenciaResolvida", pgcConferencia, "Divergências Resolvidas");
  view_Conferencia = GradeBandas(this, "grdDivergencias", tbsDivergenciaNota, nullptr,
                                 &grdDivergencias, "view_Conferencia");
  grpRecepcaoFisica =
      Grupo(this, "grpRecepcaoFisica", TabSheetConferencia, "Detalhes da Recepção Física");
  view_RecepcaoFisica = GradeBandas(this, "grd_RecepcaoFisica", grpRecepcaoFisica, nullptr,
                                    &grd_RecepcaoFisica, "view_RecepcaoFisica");
  view_RecepcaoFisicaDet = make<TcxGridDBTableView>(this, "view_RecepcaoFisicaDet");
  pnlWorkflow = Painel(this, "pnlWorkflow", TabSheetConferencia, alTop);
  Panel36 = Painel(this, "Panel36", TabSheetConferencia, alTop);
  {
    TDataSource* nota = lista_ ? lista_->DS_Nota_Entrada : nullptr;
    // Each tuple carries the address of a form member, so writing through it sets the member
    // itself although the tuple is a copy. The texts are bound to the note record and only display
    // it; nothing in this block can be typed.
    for (auto [controle, nome, rotulo, campo] :
         {std::tuple{&txtDataBaixaDivergencia, "txtDataBaixaDivergencia", "Data da Baixa",
                     "DATA_BAIXA_DIVERGENCIA"},
          std::tuple{&txtUsuarioBaixaDivergencia, "txtUsuarioBaixaDivergencia", "Usuário",
                     "USUARIO_BAIXA_DIVERGENCIA"},
          std::tuple{&txtJustificativaBaixaDivergencia, "txtJustificativaBaixaDivergencia",
                     "Justificativa", "JUSTIFICATIVA_BAIXA_DIVERGEN"}}) {
      *controle = TextoDB(this, nome, Panel36, nota, campo);
      // The label's name is made from the text's name, so txtDataBaixaDivergencia gets the label
      // lbltxtDataBaixaDivergencia. Renaming a text therefore renames its label, which matters to
      // code that finds controls by name.
      RotuloDe(this, std::string("lbl") + nome, *controle, rotulo);
    }
  }

  TabSheetEquipamento = Pagina(this, "TabSheetEquipamento", PageControl1, "Histórico do Bem");
  b_AdicionaHistorico =
      botao("b_AdicionaHistorico", TabSheetEquipamento, &Tela::b_AdicionaHistoricoClick);
  b_ModificaHist = botao("b_ModificaHist", TabSheetEquipamento, &Tela::b_ModificaHistClick);
  b_ExcluiHistorico =
      botao("b_ExcluiHistorico", TabSheetEquipamento, &Tela::b_ExcluiHistoricoClick);
  view_HistoricoEquip = Grade(this, "grd_HistoricoEquip", TabSheetEquipamento, nullptr,
                              &grd_HistoricoEquip, "view_HistoricoEquip");

  TabInvoice = Pagina(this, "TabInvoice", PageControl1, "Invoices");
  SpeedButton4 = botao("SpeedButton4", TabInvoice, &Tela::SpeedButton4Click);
  SpeedButton6 = botao("SpeedButton6", TabInvoice, &Tela::SpeedButton6Click);
  view_NotaEntradaInvoice = Grade(this, "grd_NotaEntradaInvoice", TabInvoice, nullptr,
                                  &grd_NotaEntradaInvoice, "view_NotaEntradaInvoice");

  tsDocumentosRelacionados =
      Pagina(this, "tsDocumentosRelacionados", PageControl1, "Documentos Relacionados");
  lbTipoDocRelacionados = Rotulo(this, "lbTipoDocRelacionados", tsDocumentosRelacionados, "Tipo");
  dbcomboTipo = make<TDBLookupComboBox>(this, "dbcomboTipo", tsDocumentosRelacionados);
  // The user picks a DESCRICAO, while the note stores the matching CODIGO in
  // TIPO_DOCUMENTOS_RELACIONADOS. The query behind the list has to return both columns under these
  // names.
  dbcomboTipo->KeyField = "CODIGO";
  dbcomboTipo->ListField = "DESCRICAO";
  // Reacts when the list closes and not when the focus leaves, so the tab can follow the chosen
  // type at once.
  dbcomboTipo->OnCloseUp = [this](TObject* s) { dbcomboTipoCloseUp(s); };
  checkRateioManual = make<TDBCheckBox>(this, "checkRateioManual", tsDocumentosRelacionados);
  checkRateioManual->Caption = "Rateio Manual";
  // These texts are what the box writes to RATEIO_MANUAL and what it compares the field with. A
  // null matches neither, so it is not the same as an unticked box; code that reads the field
  // should allow for all three cases.
  checkRateioManual->ValueChecked = "1";
  checkRateioManual->ValueUnchecked = "0";
  if (lista_) {
    dbcomboTipo->bind(lista_->DS_Nota_Entrada, "TIPO_DOCUMENTOS_RELACIONADOS");
    checkRateioManual->bind(lista_->DS_Nota_Entrada, "RATEIO_MANUAL");
  }
  Panel22 = Painel(this, "Panel22", tsDocumentosRelacionados, alRight);
  b_addDocumentosRelacionados =
      botao("b_addDocumentosRelacionados", Panel22, &Tela::b_addDocumentosRelacionadosClick);
  B_modificaRef = botao("B_modificaRef", Panel22, &Tela::B_modificaRefClick);
  b_delDocumentosRelacionados =
      botao("b_delDocumentosRelacionados", Panel22, &Tela::b_delDocumentosRelacionadosClick);
  view_DocRelacionados = Grade(this, "grd_DocRelacionados", tsDocumentosRelacionados, nullptr,
                               &grd_DocRelacionados, "view_DocRelacionados");

  // The page is left empty here. The constructor calls CriaAbaAnexos only after both this page and
  // the attachment dataset exist.
  tabAnexos = Pagina(this, "tabAnexos", PageControl1, "Anexos");
}

// Creates the datasets without opening them. Where a dataset has an update object and a data
// source, the query comes first, as the other two are given its pointer. Until a statement has
// been written, Reabre leaves the query closed and Vazio calls it empty, so the screen can run its
// general steps before the tabs have filled everything in.
void TF_Nota_Entrada_Detalhe_Novo::CriaDatasets() {
  // The text passed is the component's name and must match the member's spelling, since code that
  // finds datasets by name relies on it. The prefixes vary: Q_Item_Entrada,
  // q_DocumentosRelacionados and qryWorkflow are all in use.
  auto query = [this](const char* nome) { return QueryDaTela(this, nome); };
  auto fonte = [this](const char* nome, TDataSet* ds) { return FonteDe(this, nome, ds); };
  auto update = [this](const char* nome, TQuery* q) {
    return AtualizacaoDaQuery(this, nome, q, {});
  };
  // The datasets whose statements the tabs' files write; created here so
  // that the frame can open, close and test them by name.
  Q_Item_Entrada = query("Q_Item_Entrada");
  Upd_Item_Entrada = update("Upd_Item_Entrada", Q_Item_Entrada);
  DS_Item_Entrada = fonte("DS_Item_Entrada", Q_Item_Entrada);
  Q_Ordem_Compra_Entregue = query("Q_Ordem_Compra_Entregue");
  Upd_Ordem_Compra_Entregue = update("Upd_Ordem_Compra_Entregue", Q_Ordem_Compra_Entregue);
  DS_Ordem_Compra_Entregue = fonte("DS_Ordem_Compra_Entregue", Q_Ordem_Compra_Entregue);
  Q_ItensOrdemCompra = query("Q_ItensOrdemCompra");
  Q_Titulo_Pagar = query("Q_Titulo_Pagar");
  Upd_Titulo_Pagar = update("Upd_Titulo_Pagar", Q_Titulo_Pagar);
  DS_Titulo_Pagar = fonte("DS_Titulo_Pagar", Q_Titulo_Pagar);
  Q_ParametrosFinanceiro = query("Q_ParametrosFinanceiro");
  Q_GeraTituloPagar = query("Q_GeraTituloPagar");
  Q_ExcluirTitulos = query("Q_ExcluirTitulos");
  Q_VerificaTransportadora = query("Q_VerificaTransportadora");
  Q_TaxaDescontoContratual = query("Q_TaxaDescontoContratual");
  Q_Empenho = query("Q_Empenho");
  Q_Grid_Tributacao = query("Q_Grid_Tributacao");
  Upd_Grid_Tributacao = update("Upd_Grid_Tributacao", Q_Grid_Tributacao);
  DS_Grid_Tributacao = fonte("DS_Grid_Tributacao", Q_Grid_Tributacao);
  Q_Outra_Tributacao = query("Q_Outra_Tributacao");
  Upd_Outra_Tributacao = update("Upd_Outra_Tributacao", Q_Outra_Tributacao);
  DS_Outra_Tributacao = fonte("DS_Outra_Tributacao", Q_Outra_Tributacao);
  Q_Frete_Nota = query("Q_Frete_Nota");
  Upd_Frete_Nota = update("Upd_Frete_Nota", Q_Frete_Nota);
  DS_Frete_Nota = fonte("DS_Frete_Nota", Q_Frete_Nota);
  Q_ModalidadeFrete = query("Q_ModalidadeFrete");
  DS_ModalidadeFrete = fonte("DS_ModalidadeFrete", Q_ModalidadeFrete);
  Q_ModalidadeTransporte = query("Q_ModalidadeTransporte");
  Q_CartaFrete = query("Q_CartaFrete");
  DS_CartaFrete = fonte("DS_CartaFrete", Q_CartaFrete);
  Q_DistribuicaoCusto = query("Q_DistribuicaoCusto");
  Upd_DistribuicaoCusto = update("Upd_DistribuicaoCusto", Q_DistribuicaoCusto);
  DS_DistribuicaoCusto = fonte("DS_DistribuicaoCusto", Q_DistribuicaoCusto);
  Q_Total_Custo = query("Q_Total_Custo");
  Q_ContaContabil = query("Q_ContaContabil");
  Q_validaAlteracaoDistribuicao = query("Q_validaAlteracaoDistribuicao");
  Q_HistoricoEquip = query("Q_HistoricoEquip");
  Upd_HistoricoEquip = update("Upd_HistoricoEquip", Q_HistoricoEquip);
  DS_HistoricoEquip = fonte("DS_HistoricoEquip", Q_HistoricoEquip);
  Q_NotaEntradaInvoice = query("Q_NotaEntradaInvoice");
  Upd_NotaEntradaInvoice = update("Upd_NotaEntradaInvoice", Q_NotaEntradaInvoice);
  DS_NotaEntradaInvoice = fonte("DS_NotaEntradaInvoice", Q_NotaEntradaInvoice);
  Q_Invoice = query("Q_Invoice");
  q_DocumentosRelacionados = query("q_DocumentosRelacionados");
  UPD_DocumentosRelacionados = update("UPD_DocumentosRelacionados", q_DocumentosRelacionados);
  DS_DocumentosRelacionados = fonte("DS_DocumentosRelacionados", q_DocumentosRelacionados);
  Q_TipoDocRelacionados = query("Q_TipoDocRelacionados");
  DS_TipoDocRelacionados = fonte("DS_TipoDocRelacionados", Q_TipoDocRelacionados);
  // The combo was made with the pages, before this source existed, so the list is joined on here.
  // Until the query is opened the combo has nothing to offer.
  dbcomboTipo->ListSource = DS_TipoDocRelacionados;
  Q_InsereNotasRomaneioRef = query("Q_InsereNotasRomaneioRef");
  Q_VerificaNotasReferenciadas = query("Q_VerificaNotasReferenciadas");
  Q_NotaEntradaAnexos = query("Q_NotaEntradaAnexos");
  Upd_NotaEntradaAnexos = update("Upd_NotaEntradaAnexos", Q_NotaEntradaAnexos);
  DS_NotaEntradaAnexos = fonte("DS_NotaEntradaAnexos", Q_NotaEntradaAnexos);
  qryOrdCompAnimais = query("qryOrdCompAnimais");
  Upd_OrdCompAnimais = update("Upd_OrdCompAnimais", qryOrdCompAnimais);
  DS_OrdCompAnimais = fonte("DS_OrdCompAnimais", qryOrdCompAnimais);
  // The fuel orders and the occurrence reports get a query and a source but no update object in
  // this step, unlike the purchase and cattle orders. Changes made in these datasets therefore
  // have no update object from here to write them back.
  Q_OrdemAbastecimento = query("Q_OrdemAbastecimento");
  DS_OrdemAbastecimento = fonte("DS_OrdemAbastecimento", Q_OrdemAbastecimento);
  Q_BO = query("Q_BO");
  DS_BO = fonte("DS_BO", Q_BO);
  Q_ItemPedidoBO = query("Q_ItemPedidoBO");
  Q_Compra = query("Q_Compra");
  Q_Divergencias = query("Q_Divergencias");
  Q_DivergenciaRecepcaoFisica = query("Q_DivergenciaRecepcaoFisica");
  Q_DivergenciaRecepcaoFisicaDet = query("Q_DivergenciaRecepcaoFisicaDet");
  Q_DivergenciaCompra = query("Q_DivergenciaCompra");
  Q_ItensOcorencias = query("Q_ItensOcorencias");
  Q_PermissaoBaixarDivergencias = query("Q_PermissaoBaixarDivergencias");
  qryWorkflow = query("qryWorkflow");
  Q_Protocolo = query("Q_Protocolo");
  Q_VerificaLoteValidade = query("Q_VerificaLoteValidade");
  Q_Atualiza_Item = query("Q_Atualiza_Item");
  Q_ItemNota = query("Q_ItemNota");
  SP_CalculoIcms = make<TStoredProc>(this, "SP_CalculoIcms");
  // Created directly and not through the query helper, so its database alias has to be named here.
  // The procedure to call is not set in this step and must be given before it is run.
  SP_CalculoIcms->DatabaseName = "Data_Base";
  Q_ParametrosEDoc = query("Q_ParametrosEDoc");
  Q_Parametros = query("Q_Parametros");
  Q_EspecieSerie = query("Q_EspecieSerie");
  Q_NumeroNFe = query("Q_NumeroNFe");
  Q_UF = query("Q_UF");
  DS_UF = fonte("DS_UF", Q_UF);
  DBLookupUFDestino->ListSource = DS_UF;
  // Key and list are the same column, so the text the user sees is exactly what is stored in
  // UF_DESTINO: choosing "SP" stores "SP".
  DBLookupUFDestino->KeyField = "UF";
  DBLookupUFDestino->ListField = "UF";
  qryTipoLigacao = query("qryTipoLigacao");
  DS_TipoLigacao = fonte("DS_TipoLigacao", qryTipoLigacao);
  qryGrupoTensao = query("qryGrupoTensao");
  DS_GrupoTensao = fonte("DS_GrupoTensao", qryGrupoTensao);
  // Both energy lookups store CODIGO and show DESCRICAO, so the two queries must return columns
  // with these names; an alias changed in either statement would leave its combo without entries
  // to show.
  for (TDBLookupComboBox* c : {DBLookupTipoLigacao, DBLookupGrupoTensao}) {
    c->KeyField = "CODIGO";
    c->ListField = "DESCRICAO";
  }
  DBLookupTipoLigacao->ListSource = DS_TipoLigacao;
  DBLookupGrupoTensao->ListSource = DS_GrupoTensao;
  // Same pattern as the energy lookups, with TIPO_FRETE as the field that receives the code.
  DBLookupTipoFrete->ListSource = DS_ModalidadeFrete;
  DBLookupTipoFrete->KeyField = "CODIGO";
  DBLookupTipoFrete->ListField = "DESCRICAO";
  // The grids the frame's own files do not build keep their sources here.
  view_OC->DataController.SetDataSource(DS_Ordem_Compra_Entregue);
  // The views were created with a null source by CriaGruposCabecalho and can be joined only now.
  // Without these lines the grids would stay blank even with their queries open.
  view_BoletimOcorrencia->DataController.SetDataSource(DS_BO);
  view_OrdemAbastecimento->DataController.SetDataSource(DS_OrdemAbastecimento);
  view_OrdCompAnimais->DataController.SetDataSource(DS_OrdCompAnimais);
}

}  // namespace vorta
