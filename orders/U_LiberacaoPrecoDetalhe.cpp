/*
 * Enters one price release through controls bound to the list's data source. Leaving a key field
 * turns the typed code into the internal key and its description; a search button fills in the
 * code and then runs that same exit handler. Representative and client together propose a table
 * and a condition, the table decides whether a condition and a quantity are taken, and product,
 * date or quantity bring in the table's prices. When vLiberacaoTelaPedido holds an entry, its
 * values are pushed through the same handlers. Ativo is set while the form is open and gates the
 * two check box handlers.
 */
#include "orders/U_LiberacaoPrecoDetalhe.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNegocio.h"
#include "orders/U_LiberacaoPreco.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe = nullptr;

namespace {

// Null reads as 0, so a key that has not been chosen yet goes into queries and searches as 0
// instead of null.
double ValorOuZeroDetalhe(const TField* f) { return f->IsNull() ? 0 : ValorOuZero(f->Value()); }

// Codes that came out of the database reach a search's SQL as digits only.
std::string CodigoDetalhe(double valor) { return FormatFloat("0", valor); }

// Runs a search and returns the chosen value, null when nothing was chosen. resultado is the
// column, counted from 1, whose value comes back: the condition search passes 2 because its code
// is the second column.
Variant PesquisaDetalhe(const std::string& sql, int resultado, int operador, int campo) {
  // An existing search dialog is reused and left alive; only one created here is freed here.
  if (F_PesquisaGlobal5)
    return F_PesquisaGlobal5->Open(sql, resultado, "", pgWordSearch, operador, campo);
  auto* dialogo = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  F_PesquisaGlobal5 = dialogo;
  // The guard frees the dialog after Open has produced its result, and also when Open throws. It
  // holds the local pointer, so a change to the global during the search cannot make it free
  // another object.
  ScopeExit libera([dialogo] { dialogo->Free(); });
  return dialogo->Open(sql, resultado, "", pgWordSearch, operador, campo);
}

using TParametros = std::vector<std::pair<std::string, Variant>>;

}  // namespace

// Builds the whole form in code. The lambdas below keep the creation rules in one place: bound
// edit, read-only edit, search button, F3 shortcut and bound check box.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Detalhes da Liberação de Preço";
  Width = 640;
  Height = 460;
  // With an owner that is not the list, lista_ and ds stay null: the controls are created unbound,
  // and the later uses of lista_ test it first.
  lista_ = dynamic_cast<TF_LiberacaoPreco*>(owner);
  TDataSource* ds = lista_ ? lista_->DS_MainTable : nullptr;

  auto painel = [this](const char* nome) {
    auto* p = make<TPanel>(this, nome, this);
    p->Align = alTop;
    return p;
  };
  Panel1 = painel("Panel1");
  Panel2 = painel("Panel2");
  Panel3 = painel("Panel3");
  auto edit = [this, ds](const char* nome, TWinControl* pai, const char* campo,
                         const char* rotulo) {
    // An empty caption means no label; the description boxes beside a code use this, since the
    // code's own label serves both.
    if (*rotulo) make<TLabel>(this, std::string("lbl") + nome, pai)->Caption = rotulo;
    auto* e = make<TDBEdit>(this, nome, pai);
    if (ds) e->bind(ds, campo);
    return e;
  };
  auto somenteLeitura = [&](const char* nome, TWinControl* pai, const char* campo,
                            const char* rotulo) {
    auto* e = edit(nome, pai, campo, rotulo);
    // Shown for information only: the value can't be typed over, and Tab skips the box, so the
    // keyboard path runs through the enterable fields alone.
    e->ReadOnly = true;
    e->TabStop = false;
    e->Color = clBtnFace;
    return e;
  };
  auto pesquisa = [this](const char* nome, const char* dica,
                         void (TF_LiberacaoPrecoDetalhe::*h)(TObject*)) {
    auto* b = make<TSpeedButton>(this, nome, Panel1);
    b->Hint = dica;
    // The member pointer is captured by value because the lambda outlives this constructor call; a
    // reference to h would dangle by the time of the click.
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  // F3 in a code field acts as a click on its search button. The button's enabled state is tested
  // first, so a locked key can't be changed from the keyboard either, and key is zeroed to mark
  // the keystroke as used.
  auto f3 = [](TDBEdit* e, TSpeedButton* b) {
    e->OnKeyDown = [b](TObject*, Word& key, TShiftState) {
      if (key == VK_F3 && b->Enabled()) {
        key = 0;
        b->Click();
      }
    };
  };
  auto marca = [this, ds](const char* nome, TWinControl* pai, const char* campo,
                          const char* texto) {
    auto* c = make<TcxDBCheckBox>(this, nome, pai);
    c->Caption = texto;
    if (ds) c->bind(ds, campo);
    return c;
  };

  DBEdit3 = edit("DBEdit3", Panel1, "CODIGO_ENTIDADE_REPRESENTANTE", "Representante");
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  SpeedButton2 = pesquisa("SpeedButton2", "Pesquisa Representantes",
                          &TF_LiberacaoPrecoDetalhe::SpeedButton2Click);
  somenteLeitura("DBEdit_Representante", Panel1, "Representante", "");
  DBEdit1 = edit("DBEdit1", Panel1, "CODIGO_ENTIDADE_CLIENTE", "Cliente");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  SpeedButton8 =
      pesquisa("SpeedButton8", "Pesquisa Clientes", &TF_LiberacaoPrecoDetalhe::SpeedButton8Click);
  somenteLeitura("DBEdit_Cliente", Panel1, "Cliente", "");
  ckhLiberarRede = marca("ckhLiberarRede", Panel1, "REDE", "Liberar Rede");
  DBEdit5 = edit("DBEdit5", Panel1, "Número Tabela", "Tabela de Preço");
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  SpeedButton3 = pesquisa("SpeedButton3", "Pesquisa Tabela de Preços",
                          &TF_LiberacaoPrecoDetalhe::SpeedButton3Click);
  somenteLeitura("DBEdit_TabelaPreco", Panel1, "Tabela Preço", "");
  DBEdit6 = edit("DBEdit6", Panel1, "CODIGO_CONDICAO_PAGAMENTO", "Condição");
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  SpeedButton4 = pesquisa("SpeedButton4", "Pesquisa Condições de Pagamento",
                          &TF_LiberacaoPrecoDetalhe::SpeedButton4Click);
  somenteLeitura("DBEdit_CondicaoPagamento", Panel1, "Condição Pagamento", "");
  DBEdit2 = edit("DBEdit2", Panel1, "CODIGO_PRODUTO", "Produto");
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  SpeedButton1 =
      pesquisa("SpeedButton1", "Pesquisa Produtos", &TF_LiberacaoPrecoDetalhe::SpeedButton1Click);
  somenteLeitura("DBEdit_Produto", Panel1, "Produto", "");
  make<TLabel>(this, "lblData", Panel1)->Caption = "Data";
  RuzaviDBDateTimeEdit1 = make<TcxDBDateEdit>(this, "RuzaviDBDateTimeEdit1", Panel1);
  if (ds) RuzaviDBDateTimeEdit1->bind(ds, "Data");
  RuzaviDBDateTimeEdit1->OnExit = [this](TObject* s) { RuzaviDBDateTimeEdit1Exit(s); };
  f3(DBEdit3, SpeedButton2);
  f3(DBEdit1, SpeedButton8);
  f3(DBEdit5, SpeedButton3);
  f3(DBEdit6, SpeedButton4);
  f3(DBEdit2, SpeedButton1);

  DBEdit9 = edit("DBEdit9", Panel2, "PESO_MINIMO_LIBERACAO", "Quantidade Prevista");
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };

  DBEdit_PrecoAnterior =
      somenteLeitura("DBEdit_PrecoAnterior", Panel3, "Preço Anterior", "Preço Anterior");
  DBEdit4 = edit("DBEdit4", Panel3, "Preço Liberado", "Preço Liberado");
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBChk_VendaLiberada =
      marca("DBChk_VendaLiberada", Panel3, "VENDA_LIBERADA", "Forçar Venda Liberada");
  DBChk_VendaLiberada->Hint =
      "A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços";
  DBEdit_PrecoCustoAnterior = somenteLeitura("DBEdit_PrecoCustoAnterior", Panel3,
                                             "PRECO_CUSTO_ANTERIOR", "Preço Custo Anterior");
  DBEdit8 = edit("DBEdit8", Panel3, "PRECO_CUSTO_LIBERADO", "Preço Custo Liberado");
  cxDBCheckBox1 = marca("cxDBCheckBox1", Panel3, "ALTERA_PRECO_CUSTO", "Altera Preço Custo");
  cxDBCheckBox1->OnClick = [this](TObject* s) { AlteraPrecoCustoClick(s); };
  DBEdit7 = edit("DBEdit7", Panel3, "COMISSAO", "Comissão");
  cxDBCheckBox2 = marca("cxDBCheckBox2", Panel3, "ALTERA_COMISSAO", "Altera Comissão");
  cxDBCheckBox2->OnClick = [this](TObject* s) { AlteraComissaoClick(s); };
  DBEdit_Usuario =
      somenteLeitura("DBEdit_Usuario", Panel3, "Usuário Liberação", "Usuário Liberação");
  FirstTabField = DBEdit3;
}

TF_LiberacaoPrecoDetalhe::~TF_LiberacaoPrecoDetalhe() {
  // The global is cleared only when it points at this instance, so destroying another instance
  // leaves the current pointer alone.
  if (F_LiberacaoPrecoDetalhe == this) F_LiberacaoPrecoDetalhe = nullptr;
}

TField* TF_LiberacaoPrecoDetalhe::Campo(const char* nome) const {
  return MainTable->FieldByName(nome);
}

// Puts the record into edit state unless it is already being edited or inserted. The proposals and
// searches call it before they write fields, as they can run while the record is only being
// browsed.
void TF_LiberacaoPrecoDetalhe::Edita() {
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
}

// Locks or opens everything that identifies a release: the five codes, the expected quantity, the
// date and the search buttons. The colour comes separately from the caller, so a locked key need
// not look greyed.
void TF_LiberacaoPrecoDetalhe::ChaveHabilitada(bool habilitada, TColor cor) {
  for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9}) {
    e->ReadOnly = !habilitada;
    e->Color = cor;
  }
  RuzaviDBDateTimeEdit1->ReadOnly = !habilitada;
  RuzaviDBDateTimeEdit1->Color = cor;
  for (TSpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1})
    b->SetEnabled(habilitada);
}

void TF_LiberacaoPrecoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  const bool inserindo = MainTable->State() == dsInsert;
  // Only a new release may have its key typed; for a stored one the key fields are read-only but
  // keep the normal window colour.
  ChaveHabilitada(inserindo, clWindow);
  // Must come before the two calls below, which return at once while Ativo is false and would
  // leave the commission and cost edits out of step with their boxes.
  Ativo = true;
  AlteraComissaoClick(cxDBCheckBox2);
  AlteraPrecoCustoClick(cxDBCheckBox1);
  // A stored release keeps the quantity it was made with (its key is fixed
  // once saved): opening it only tells the price lookups whether the
  // quantity counts, and changes nothing in the record.
  const bool varia = ValorOuZeroDetalhe(Campo("VARIACAO_UNIDADE_VENDIDA")) == 1;
  if (inserindo)
    HabilitaQuantidadePrevista(varia);
  else
    quantidadeAtiva_ = varia;
  // An entry here means the order screen is driving the dialog. It is applied after the quantity
  // setup above, which would otherwise clear the quantity the order brings.
  if (!vLiberacaoTelaPedido.empty()) PreencheLiberacaoPedido();
  // A release tied to an order item is for viewing only when opened from the visible list. With
  // the list hidden, as when the order screen drives it, the panels stay enabled. This is read
  // after the fill above, which may have just set SEQUENCIAL_ITEM_PEDIDO.
  const bool doPedido = lista_ && lista_->Visible() && !Campo("SEQUENCIAL_ITEM_PEDIDO")->IsNull();
  for (TPanel* p : {Panel1, Panel2, Panel3}) p->SetEnabled(!doPedido);
  // The edit may sit in a panel that was just disabled, hence the test before focusing it.
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
}

void TF_LiberacaoPrecoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  // From here on, clicks raised on the check boxes neither move the focus nor zero fields in the
  // record.
  Ativo = false;
}

// Opens the commission edit only while its box is ticked. Unticking during an edit also sets
// COMISSAO to 0, so no commission stays behind a cleared box; outside an edit only the look of the
// control changes.
void TF_LiberacaoPrecoDetalhe::AlteraComissaoClick(TObject*) {
  if (!Ativo) return;
  const bool altera = cxDBCheckBox2->Checked();
  DBEdit7->SetEnabled(altera);
  DBEdit7->Color = altera ? clWindow : clBtnFace;
  if (altera) {
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
  } else if (MainTable->Editing()) {
    Campo("COMISSAO")->SetAsFloat(0);
  }
}

// Works as AlteraComissaoClick does, for the released cost: unticking during an edit sets
// PRECO_CUSTO_LIBERADO to 0.
void TF_LiberacaoPrecoDetalhe::AlteraPrecoCustoClick(TObject*) {
  if (!Ativo) return;
  const bool altera = cxDBCheckBox1->Checked();
  DBEdit8->SetEnabled(altera);
  DBEdit8->Color = altera ? clWindow : clBtnFace;
  if (altera) {
    if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
  } else if (MainTable->Editing()) {
    Campo("PRECO_CUSTO_LIBERADO")->SetAsFloat(0);
  }
}

// ---- key fields -----------------------------------------------------------------------

void TF_LiberacaoPrecoDetalhe::DBEdit3Exit(TObject*) {
  // The typed code is an entity code, so two lookups are needed: code to ID_ENTIDADE, then
  // ID_ENTIDADE to CODIGO_REPRESENTANTE. An entity that exists but is no representative is refused
  // just like an unknown code. Blank, "0" and an unaltered record skip the lookups.
  const std::string texto = Trim(DBEdit3->Text());
  if (!texto.empty() && texto != "0" && RegistroAlterado(MainTable)) {
    const Variant id =
        BuscaValorCampo("VORTA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", Variant(texto));
    const Variant representante =
        BuscaValorCampo("VORTA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", id);
    if (representante.IsNull()) Recusa("Representante não cadastrado!", mtWarning, DBEdit3);
    Campo("CODIGO_REPRESENTANTE")->SetValue(representante);
    Campo("Representante")
        ->SetValue(BuscaValorCampo("VORTA_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", id));
    if (EntidadeAtiva(id) == 0)
      Recusa(
          "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
          mtError, DBEdit3);
  }
  // Runs even when the lookups were skipped; SugereTabelaCondicao does nothing by itself until
  // both representative and client are filled.
  SugereTabelaCondicao();
}

void TF_LiberacaoPrecoDetalhe::DBEdit1Exit(TObject*) {
  const std::string texto = Trim(DBEdit1->Text());
  // Unlike the representative, a client code of "0" is looked up like any other; only the inactive
  // check further down leaves it out.
  if (!texto.empty() && RegistroAlterado(MainTable)) {
    const Variant id =
        BuscaValorCampo("VORTA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", Variant(texto));
    const Variant cliente =
        BuscaValorCampo("VORTA_FIN.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", id);
    if (cliente.IsNull()) Recusa("Cliente não cadastrado!", mtWarning, DBEdit1);
    Campo("CODIGO_CLIENTE")->SetValue(cliente);
    Campo("Cliente")->SetValue(
        BuscaValorCampo("VORTA_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", id));
    if (texto != "0" && EntidadeAtiva(id) == 0)
      Recusa(
          "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
          mtError, DBEdit1);
  }
  SugereTabelaCondicao();
}

void TF_LiberacaoPrecoDetalhe::DBEdit5Exit(TObject*) {
  const std::string texto = Trim(DBEdit5->Text());
  if (texto.empty() || texto == "0" || !RegistroAlterado(MainTable)) return;
  // With decentralised price tables the number alone does not settle which table is meant, so the
  // release's company joins the filter. The SQL line and its parameter are added on the same flag
  // and must stay paired.
  const bool porEmpresa = lista_ && lista_->TabelaPrecoDescentralizada();
  auto tabela = AbreQuery(
      std::string(R"sql(
SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO,
       NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM VORTA_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
)sql") + (porEmpresa ? "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n" : ""),
      porEmpresa
          ? TParametros{{"NUMERO_TABELA", Variant(texto)},
                        {"CODIGO_EMPRESA", Variant(ValorOuZeroDetalhe(Campo("CODIGO_EMPRESA")))}}
          : TParametros{{"NUMERO_TABELA", Variant(texto)}});
  if (tabela->IsEmpty()) Recusa("Tabela de preço não cadastrada!", mtWarning, DBEdit5);
  Campo("SEQUENCIAL_TABELA_PRECO")
      ->SetValue(tabela->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
  Campo("Tabela Preço")->SetValue(tabela->FieldByName("DESCRICAO")->Value());
  // A "UN" table takes no condition, so this call empties and locks the condition fields; with
  // "CA" or "CO" it opens them. The quantity is then switched by whether the table varies by unit
  // sold.
  AtivaCondicaoLiberacao(tabela->FieldByName("TIPO_PRECO")->AsString() != "UN");
  HabilitaQuantidadePrevista(ValorOuZeroDetalhe(tabela->FieldByName("VARIACAO_UNIDADE_VENDIDA")) ==
                             1);
}

void TF_LiberacaoPrecoDetalhe::DBEdit6Exit(TObject*) {
  // A code of blanks is turned into null, so that an empty condition has one form in the record.
  // No condition is accepted here without further checks.
  if (Campo("CODIGO_CONDICAO_PAGAMENTO")->IsNull() ||
      Trim(Campo("CODIGO_CONDICAO_PAGAMENTO")->AsString()).empty()) {
    if (!Campo("CODIGO_CONDICAO_PAGAMENTO")->IsNull()) Campo("CODIGO_CONDICAO_PAGAMENTO")->Clear();
    return;
  }
  const std::string codigo = Trim(Campo("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  if (codigo != "0" && RegistroAlterado(MainTable)) {
    auto condicao = AbreQuery(
        R"sql(
SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM VORTA_VEN.CONDICAO_PAGAMENTO
 WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO
)sql",
        {{"CODIGO", Variant(codigo)}});
    // An unknown code stores a null key, which reaches CondicaoPermitida below as 0.
    Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
        ->SetValue(condicao->IsEmpty()
                       ? Variant()
                       : condicao->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
    Campo("Condição Pagamento")
        ->SetValue(condicao->IsEmpty() ? Variant() : condicao->FieldByName("DESCRICAO")->Value());
  }
  // Checked even when the code itself was not altered, because the answer also depends on the
  // client and the table, and either may have changed since the condition was chosen.
  if (!CondicaoPermitida(ValorOuZeroDetalhe(Campo("CODIGO_CLIENTE")),
                         ValorOuZeroDetalhe(Campo("SEQUENCIAL_TABELA_PRECO")),
                         ValorOuZeroDetalhe(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")))) {
    Edita();
    // Key, description and code are emptied together and before the message, so the rejected
    // condition doesn't stay in the record.
    for (const char* f :
         {"SEQUENCIAL_CONDICAO_PAGAMENTO", "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO"})
      Campo(f)->Clear();
    Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !",
           mtWarning, DBEdit6);
  }
}

void TF_LiberacaoPrecoDetalhe::DBEdit2Exit(TObject* Sender) {
  const std::string texto = Trim(DBEdit2->Text());
  if (texto.empty()) return;
  // The lookup has no test for an altered record: each exit with a code in the edit resolves the
  // product again and then refreshes the prices, which may also have changed through the table or
  // the condition.
  auto produto = AbreQuery(
      "SELECT SEQUENCIAL_PRODUTO, DESCRICAO FROM VORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO",
      {{"CODIGO", Variant(texto)}});
  if (produto->IsEmpty()) Recusa("Produto não cadastrado!", mtWarning, DBEdit2);
  Campo("SEQUENCIAL_PRODUTO")->SetValue(produto->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  Campo("Produto")->SetValue(produto->FieldByName("DESCRICAO")->Value());
  RuzaviDBDateTimeEdit1Exit(Sender);
}

void TF_LiberacaoPrecoDetalhe::RuzaviDBDateTimeEdit1Exit(TObject*) {
  // Table prices are read only for a new release. A stored one keeps the previous price and cost
  // it was made with, even if the table has changed since.
  if (MainTable->State() != dsInsert) return;
  // The quantity counts only on tables that vary by unit sold. With 50 typed, the lookup gets 50
  // when quantidadeAtiva_ is set and 0 when it is not.
  const double quantidade =
      quantidadeAtiva_ ? ValorOuZeroDetalhe(Campo("PESO_MINIMO_LIBERACAO")) : 0;
  auto preco =
      PrecoTabelaLiberacao(ValorOuZeroDetalhe(Campo("SEQUENCIAL_TABELA_PRECO")),
                           ValorOuZeroDetalhe(Campo("SEQUENCIAL_PRODUTO")),
                           ValorOuZeroDetalhe(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")), quantidade);
  // Without a table price, the previous price, previous cost and forced sale fields keep what they
  // held.
  if (!preco) return;
  Campo("Preço Anterior")->SetAsFloat(preco->Preco);
  Campo("PRECO_CUSTO_ANTERIOR")->SetAsFloat(preco->Custo);
  // A table row that forces nothing leaves the box unticked, as it is shown.
  Campo("VENDA_LIBERADA")->SetAsFloat(ValorOuZero(preco->VendaLiberada));
}

// The quantity selects the price band, so changing it means reading the table price again.
void TF_LiberacaoPrecoDetalhe::DBEdit9Exit(TObject* Sender) { RuzaviDBDateTimeEdit1Exit(Sender); }

void TF_LiberacaoPrecoDetalhe::DBEdit4Exit(TObject*) {
  const double anterior = ValorOuZeroDetalhe(Campo("Preço Anterior"));
  const double liberado = ValorOuZeroDetalhe(Campo("Preço Liberado"));
  // Only a price below the previous one is tested: 9.50 against 10.00 is, while 10.00 or 10.50 is
  // not. The result is ignored, so this is an early warning to the user and stores nothing.
  if (anterior > liberado) VerificaFaixaLiberacao(anterior, liberado);
}

// ---- proposals --------------------------------------------------------------------------

void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao() {
  // Both codes are needed: the client comes first as the source of a table, and the representative
  // is the fallback. The condition is proposed second because it depends on the table just chosen.
  if (Campo("CODIGO_ENTIDADE_REPRESENTANTE")->IsNull() ||
      Campo("CODIGO_ENTIDADE_CLIENTE")->IsNull())
    return;
  SugereTabelaPreco();
  SugereCondicaoPagamento();
}

// Proposes a table in two steps. A table linked to the client is applied over whatever number the
// record holds; one linked to the representative only fills a number that is still blank.
void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco() {
  const bool porEmpresa = lista_ && lista_->TabelaPrecoDescentralizada();
  const std::string empresa = porEmpresa ? "   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n" : "";
  // Adds the company parameter exactly when the SQL fragment in empresa is not empty, so both
  // queries below get the parameters they name.
  auto parametros = [&](const char* nome, const Variant& valor) {
    TParametros p;
    p.emplace_back(nome, valor);
    if (porEmpresa) p.emplace_back("CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value());
    return p;
  };
  // Writes the current row, which after opening is the first one; the ordering of the query
  // therefore decides which table is proposed.
  auto aplica = [this](TQuery& q) {
    Edita();
    Campo("SEQUENCIAL_TABELA_PRECO")->SetValue(q.FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    Campo("Número Tabela")->SetValue(q.FieldByName("NUMERO_TABELA")->Value());
    Campo("Tabela Preço")->SetValue(q.FieldByName("DESCRICAO")->Value());
  };
  // Sorting PADRAO downwards puts the client's default table first. NVL ranks a null with 0, since
  // a descending sort in Oracle would otherwise place nulls ahead of the 1.
  auto doCliente = AbreQuery(
      R"sql(
SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO
  FROM VORTA_FIN.CLIENTE_TABELA_PRECO CT, VORTA_VEN.TABELA_PRECO T
 WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
   AND NVL(T.CANCELADO, 0) <> 1
)sql" + empresa +
          " ORDER BY NVL(CT.PADRAO, 0) DESC",
      parametros("CODIGO_CLIENTE", Campo("CODIGO_CLIENTE")->Value()));
  if (!doCliente->IsEmpty()) aplica(*doCliente);
  if (!Campo("Número Tabela")->IsNull() || Campo("CODIGO_REPRESENTANTE")->IsNull()) return;
  auto doRepresentante = AbreQuery(
      R"sql(
SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO
  FROM VORTA_VEN.TABELA_PRECO_REPRESENTANTE TR, VORTA_VEN.TABELA_PRECO T
 WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
   AND NVL(T.CANCELADO, 0) <> 1
)sql" + empresa,
      parametros("CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE")->Value()));
  // The representative's table is proposed only when there is exactly one. With two or more there
  // is no ranking to choose by, and the field is left for the user.
  if (doRepresentante->RecordCount() == 1) aplica(*doRepresentante);
}

namespace {

// Meant to follow the allowed conditions wrapped as a subquery. It uses the same :CODIGO_CLIENTE
// name, so one parameter list serves both queries, and its ordering settles which condition is
// taken if several are principal.
constexpr const char* kFiltroCondicaoPrincipal = R"sql(
 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO IN (
         SELECT S.SEQUENCIAL_CONDICAO_PAGAMENTO
           FROM VORTA_FIN.CLIENTE C, VORTA_FIN.CONDICAO_SITUACAO S
          WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
            AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
            AND S.PRINCIPAL = 1)
 ORDER BY CODIGO_CONDICAO_PAGAMENTO
)sql";

}  // namespace

void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento() {
  const std::vector<std::pair<std::string, Variant>> parametros{
      {"CODIGO_CLIENTE", Variant(ValorOuZeroDetalhe(Campo("CODIGO_CLIENTE")))},
      {"SEQUENCIAL_TABELA_PRECO", Variant(ValorOuZeroDetalhe(Campo("SEQUENCIAL_TABELA_PRECO")))}};
  // A single allowed condition is proposed; among several, the client
  // situation's principal one, when it is among them.
  auto condicoes = AbreQuery(kCondicoesPermitidas, parametros);
  // No row at all also takes this path; the narrower query is then empty too, and the method
  // returns with the record's condition unchanged.
  if (condicoes->RecordCount() != 1) {
    condicoes = AbreQuery(
        std::string("SELECT * FROM (") + kCondicoesPermitidas + ")" + kFiltroCondicaoPrincipal,
        parametros);
    if (condicoes->IsEmpty()) return;
  }
  Edita();
  Campo("CODIGO_CONDICAO_PAGAMENTO")
      ->SetValue(condicoes->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->Value());
  Campo("Condição Pagamento")->SetValue(condicoes->FieldByName("DESCRICAO")->Value());
  Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
      ->SetValue(condicoes->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
}

// Switches the condition on or off for the chosen table. Switching off clears the three condition
// fields, so a condition picked for an earlier table is not kept on one that takes none.
// PreencheLiberacaoPedido reads the outcome from DBEdit6's ReadOnly.
void TF_LiberacaoPrecoDetalhe::AtivaCondicaoLiberacao(bool a) {
  if (!a) {
    Edita();
    for (const char* f :
         {"CODIGO_CONDICAO_PAGAMENTO", "Condição Pagamento", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
      Campo(f)->Clear();
  }
  DBEdit6->ReadOnly = !a;
  DBEdit6->Color = a ? clWindow : clMenu;
  SpeedButton4->SetEnabled(a);
  CondicaoAtiva = a;
}

void TF_LiberacaoPrecoDetalhe::HabilitaQuantidadePrevista(bool a) {
  // The flag is set before the test below because the price lookup needs it even when the record
  // can't be written.
  quantidadeAtiva_ = a;
  if (!MainTable->Editing()) return;
  if (!a) Campo("PESO_MINIMO_LIBERACAO")->Clear();
  // Stored with the release so that FormShow can restore the flag when it is opened again, without
  // reading the price table.
  Campo("VARIACAO_UNIDADE_VENDIDA")->SetAsFloat(a ? 1 : 0);
}

// Fills the dialog from the order screen's entry. Each code is written to its field before the
// matching exit handler is called, because the handlers read the text of the bound edits. An
// existing release receives only the new released price.
void TF_LiberacaoPrecoDetalhe::PreencheLiberacaoPedido() {
  const TLiberacaoTelaPedido& e = vLiberacaoTelaPedido.front();
  if (MainTable->State() == dsEdit) {
    Campo("Preço Liberado")->SetAsFloat(e.PRECO_LIBERADO);
  } else if (MainTable->State() == dsInsert) {
    // The company goes first: on decentralised tables both the table proposal and the table lookup
    // filter by it.
    Campo("CODIGO_EMPRESA")->SetAsFloat(e.CODIGO_EMPRESA);
    // Despite its name, the entry's value is put in the entity code field; DBEdit3Exit then
    // derives CODIGO_REPRESENTANTE from it. The client is handled the same way.
    Campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(e.CODIGO_REPRESENTANTE);
    DBEdit3Exit(DBEdit3);
    Campo("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(e.CODIGO_CLIENTE);
    DBEdit1Exit(DBEdit1);
    // Set after the client, whose exit handler may have proposed a table; the order's own table
    // number replaces that proposal.
    Campo("Número Tabela")->SetAsFloat(e.NUMERO_TABELA);
    DBEdit5Exit(DBEdit5);
    Campo("CODIGO_PRODUTO")->SetAsFloat(e.CODIGO_PRODUTO);
    DBEdit2Exit(DBEdit2);
    Campo("Preço Anterior")->SetAsFloat(e.PRECO_ANTERIOR);
    Campo("Preço Liberado")->SetAsFloat(e.PRECO_LIBERADO);
    Campo("Data")->SetAsDateTime(e.DATA);
    Campo("COMISSAO")->SetAsFloat(e.COMISSAO);
    Campo("ALTERA_COMISSAO")->SetAsFloat(e.ALTERA_COMISSAO);
    Campo("PRECO_CUSTO_ANTERIOR")->SetAsFloat(e.PRECO_CUSTO_ANTERIOR);
    Campo("PRECO_CUSTO_LIBERADO")->SetAsFloat(e.PRECO_CUSTO_LIBERADO);
    Campo("ALTERA_PRECO_CUSTO")->SetAsFloat(e.ALTERA_PRECO_CUSTO);
    Campo("VENDA_LIBERADA")->SetAsFloat(e.VENDA_LIBERADA);
    Campo("LIBERADO_PRECO_FORA_ALCADA")->SetAsFloat(e.LIBERADO_PRECO_FORA_ALCADA);
    Campo("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(e.SEQUENCIAL_ITEM_PEDIDO);
    // Read-only here means that the table just resolved takes no condition, so the order's
    // condition is not written over the cleared fields.
    if (!DBEdit6->ReadOnly) {
      Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetAsFloat(e.SEQUENCIAL_CONDICAO_PAGAMENTO);
      Campo("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(e.CODIGO_CONDICAO_PAGAMENTO);
      DBEdit6Exit(DBEdit6);
    }
    // The price depends on the condition, so it is read again now that one is set. A price found
    // replaces the previous price, previous cost and forced sale written above; the order's values
    // remain when the table has none.
    RuzaviDBDateTimeEdit1Exit(RuzaviDBDateTimeEdit1);
    Panel2->SetVisible(true);
    // Written after the table's exit handler, which clears the quantity on tables that don't vary
    // by unit. The exit call that follows reads the price once more for the quantity's band.
    Campo("PESO_MINIMO_LIBERACAO")->SetAsFloat(e.PESO_MINIMO_LIBERACAO);
    DBEdit9Exit(DBEdit9);
    DBEdit4Exit(DBEdit4);
    // The order asks for one release of one item, so starting another from this dialog is closed
    // off.
    B_Novo->SetEnabled(false);
    Novo1->Enabled = false;
  }
  // Done last and for both states: the handlers above recolour and reopen the condition controls.
  // The key belongs to the order and can't be changed here.
  for (TDBEdit* c : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9}) {
    c->SetEnabled(false);
    c->Color = clBtnFace;
  }
  RuzaviDBDateTimeEdit1->SetEnabled(false);
  RuzaviDBDateTimeEdit1->Color = clBtnFace;
  for (TSpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1})
    b->SetEnabled(false);
}

// ---- searches ---------------------------------------------------------------------------

void TF_LiberacaoPrecoDetalhe::SpeedButton2Click(TObject*) {
  // Focus moves to the code's own edit first, so the field being left runs its exit handler before
  // the search reads the record. The other searches do the same, and their filters depend on keys
  // those handlers set.
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  const Variant v = PesquisaDetalhe(
      R"sql(
SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM VORTA_VEN.V_ENTIDADE E
 WHERE EXISTS (SELECT 1 FROM VORTA_FIN.REPRESENTANTE R WHERE R.ID_ENTIDADE = E.ID_ENTIDADE)
)sql",
      1, 3, 2);
  // A search closed without a choice leaves the record as it was and does not even put it into
  // edit state.
  if (v.IsNull()) return;
  Edita();
  Campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(v);
  DBEdit3Exit(DBEdit3);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton8Click(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // Offers only clients linked to the chosen representative. The search takes finished SQL text
  // without parameters, so the key is written into it; with no representative yet, the filter
  // compares with 0.
  const Variant v = PesquisaDetalhe(
      R"sql(
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia",
       E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE C, VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = 
)sql" + CodigoDetalhe(ValorOuZeroDetalhe(Campo("CODIGO_REPRESENTANTE"))) +
          "\n ORDER BY E.FANTASIA",
      1, 3, 2);
  if (v.IsNull()) return;
  Edita();
  Campo("CODIGO_ENTIDADE_CLIENTE")->SetValue(v);
  DBEdit1Exit(DBEdit1);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton3Click(TObject*) {
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  std::string sql =
      R"sql(
SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM VORTA_VEN.TABELA_PRECO T, VORTA_VEN.TABELA_PRECO_REPRESENTANTE TR
 WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND TR.CODIGO_REPRESENTANTE = 
)sql" +
      CodigoDetalhe(ValorOuZeroDetalhe(Campo("CODIGO_REPRESENTANTE"))) +
      "\n   AND NVL(T.CANCELADO, 0) <> 1\n";
  // The company filter matches the rule for typed numbers: only decentralised tables are told
  // apart by company.
  if (lista_ && lista_->TabelaPrecoDescentralizada())
    sql += "   AND T.CODIGO_EMPRESA = " + CodigoDetalhe(lista_->Empresa()) + "\n";
  const Variant v = PesquisaDetalhe(sql, 1, 3, 1);
  if (v.IsNull()) return;
  Edita();
  Campo("Número Tabela")->SetValue(v);
  DBEdit5Exit(DBEdit5);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton4Click(TObject*) {
  if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
  // The description comes first and the code second, which is why the call below asks for column 2
  // as its result while the other searches ask for column 1.
  std::string sql = std::string(
                        R"sql(
SELECT DISTINCT DESCRICAO "Descrição", CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM (
)sql") + kCondicoesPermitidas +
                    ")";
  // The shared query names its parameters, but the search takes plain text, so the names are
  // replaced by digits: for client 152, ":CODIGO_CLIENTE" becomes "152". Both names must be
  // replaced, or the query would run with an unbound parameter.
  sql = StringReplace(sql, ":CODIGO_CLIENTE",
                      CodigoDetalhe(ValorOuZeroDetalhe(Campo("CODIGO_CLIENTE"))), true, false);
  sql = StringReplace(sql, ":SEQUENCIAL_TABELA_PRECO",
                      CodigoDetalhe(ValorOuZeroDetalhe(Campo("SEQUENCIAL_TABELA_PRECO"))), true,
                      false);
  const Variant v = PesquisaDetalhe(sql, 2, 3, 1);
  if (v.IsNull()) return;
  Edita();
  Campo("CODIGO_CONDICAO_PAGAMENTO")->SetValue(v);
  DBEdit6Exit(DBEdit6);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton1Click(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  // Lists only products that have an item in the chosen table. DISTINCT keeps a product with
  // several item rows from appearing more than once.
  const Variant v = PesquisaDetalhe(
      R"sql(
SELECT DISTINCT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM VORTA_VEN.PRODUTO P, VORTA_VEN.ITEM_PRECO IP
 WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_TABELA_PRECO = 
)sql" + CodigoDetalhe(ValorOuZeroDetalhe(Campo("SEQUENCIAL_TABELA_PRECO"))),
      1, 1, 2);
  if (v.IsNull()) return;
  Edita();
  Campo("CODIGO_PRODUTO")->SetValue(v);
  // Besides resolving the product, this reads its table price, so picking from the search updates
  // the prices just as typing the code does.
  DBEdit2Exit(DBEdit2);
}

}  // namespace vorta
