#include "incoming/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasMarcas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasOperadorPesquisa.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;

namespace {

// The supplier's free expenses whose account belongs to the company.
constexpr const char* kSqlViagemDespesa = R"sql(
SELECT * FROM (
SELECT D.ID_CTE_VIAGEM_DESPESA, D.ID_CTE_VIAGEM, D.ID_OBJETO_CUSTO_ITEM_ENTRADA, D.QUANTIDADE,
       D.DESPESA_VALOR, D.ID_BEM, B.DESCRICAO DESCRICAO_BEM, D.CODIGO_CONTA_CONTABIL,
       C.CONTA CONTA_CONTABIL, C.DESCRICAO DESCRICAO_CONTA, D.CODIGO_OBJETO_CUSTO,
       O.DESCRICAO DESCRICAO_OBJ_CUSTO, 0 SELECIONADO
  FROM VORTA_FIS.CTE_VIAGEM_DESPESA D, VORTA_FIS.BEM B, VORTA_FIS.CONTA_CONTABIL C,
       VORTA_GER.OBJETO_CUSTO O
 WHERE B.ID_BEM (+) = D.ID_BEM
   AND C.CODIGO_CONTA_CONTABIL = D.CODIGO_CONTA_CONTABIL
   AND O.CODIGO_OBJETO_CUSTO (+) = D.CODIGO_OBJETO_CUSTO
   AND D.ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL
   AND D.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY ID_CTE_VIAGEM_DESPESA
)sql";

constexpr const char* kSqlUsaDespesa = R"sql(
UPDATE VORTA_FIS.CTE_VIAGEM_DESPESA
   SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA
 WHERE ID_CTE_VIAGEM_DESPESA = :OLD_ID_CTE_VIAGEM_DESPESA
)sql";

constexpr const char* kSqlEmpenhoDaConta = R"sql(
SELECT MIN(E.CODIGO_EMPENHO) CODIGO_EMPENHO
  FROM VORTA_GER.EMPENHO E
 WHERE E.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL
)sql";

constexpr const char* kSqlInsereLinha = R"sql(
INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO,
  VALOR, ID_BEM, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_COMBUSTIVEL)
VALUES
 (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO,
  :VALOR, :ID_BEM, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :QUANTIDADE_COMBUSTIVEL)
)sql";

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(
    TComponent* owner, TQuery* item)
    : TF_EntryGrid2(owner), item_(item) {
  using Tela = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;
  Caption = "Distribuição Financiera de Despesa";
  Q_ViagemDespesa = QueryDaTela(this, "Q_ViagemDespesa", kSqlViagemDespesa);
  Upd_ViagemDespesa =
      AtualizacaoDaQuery(this, "Upd_ViagemDespesa", Q_ViagemDespesa, {.ModifySQL = kSqlUsaDespesa});
  Q_ViagemDespesa->AfterPost = [this](TDataSet&) { AtualizaTotal(); };
  Q_ViagemDespesa->AfterOpen = [](TDataSet& d) {
    if (TField* f = d.FindField("DESPESA_VALOR")) f->DisplayFormat = "0.00";
  };
  ds_ViagemDespesa = FonteDe(this, "ds_ViagemDespesa", Q_ViagemDespesa);
  for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
    if (b) b->Hide();
  btnGravar = BotaoPlano(this, ToolBar1, "btnGravar", "&Grava", &Tela::btnGravarClick);
  btnLocalizar = BotaoPlano(this, ToolBar1, "btnLocalizar", "&Localizar", &Tela::btnLocalizarClick);
  pnlPesquisa = Painel(this, "pnlPesquisa", this, alTop);
  Rotulo(this, "lbCampo", pnlPesquisa, "&Campo");
  cbCampo = make<TComboBox>(this, "cbCampo", pnlPesquisa);
  cbCampo->Style = csDropDownList;
  Rotulo(this, "lbOperador", pnlPesquisa, "&Operador");
  cbOperador = make<TComboBox>(this, "cbOperador", pnlPesquisa);
  cbOperador->Style = csDropDownList;
  for (const char* operador :
       {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
    cbOperador->Items.Add(operador);
  Rotulo(this, "lbConteudo", pnlPesquisa, "Co&nteúdo");
  edPesquisa = make<TEdit>(this, "edPesquisa", pnlPesquisa);
  edPesquisa->OnExit = [this](TObject* s) { edPesquisaExit(s); };
  view_Despesas =
      GradeBandas(this, "grdDespesas", this, ds_ViagemDespesa, &grdDespesas, "view_Despesas");
  for (const auto& [campo, titulo] :
       {std::pair<const char*, const char*>{"SELECIONADO", "Selecionado"},
        {"ID_CTE_VIAGEM", "Viagem"},
        {"ID_BEM", "Cód. Veiculo"},
        {"DESCRICAO_BEM", "Descrição Veiculo"},
        {"CONTA_CONTABIL", "Conta"},
        {"DESCRICAO_CONTA", "Descrição Conta"},
        {"CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo"},
        {"DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo"},
        {"DESPESA_VALOR", "Valor Despesa"}}) {
    TcxGridDBColumn* c = Coluna(view_Despesas, campo, titulo);
    const bool marca = std::string(campo) == "SELECIONADO";
    c->Options.Editing = marca || std::string(campo) == "DESPESA_VALOR";
    c->Properties.CheckBox = marca;
    // Each tick and each value is posted as the clerk gives it, so that the
    // total the clerk chooses by is never a change behind.
    if (c->Options.Editing)
      c->Properties.OnChange = [this](TObject*) {
        if (Q_ViagemDespesa->State() == dsEdit) Q_ViagemDespesa->Post();
      };
  }
  view_Despesas->DataController.FooterSummaryItems.push_back(
      {"DESPESA_VALOR", skSum, " ,0.00;- ,0.00"});
  view_Despesas->OptionsView.Footer = true;
  TPanel* rodape = Painel(this, "pnlRodape", this, alBottom);
  Rotulo(this, "lbTotal", rodape, "Total Selecionado:");
  lbTotalSelecionado = Rotulo(this, "lbTotalSelecionado", rodape, "");
  btnMarcarTodosImportar = Botao(this, "btnMarcarTodosImportar", rodape, "", "Selecionar Todos");
  btnMarcarTodosImportar->OnClick = [this](TObject* s) { btnMarcarTodosImportarClick(s); };
  btnDesmarcarTodosImportar =
      Botao(this, "btnDesmarcarTodosImportar", rodape, "", "Desmarcar Todos");
  btnDesmarcarTodosImportar->OnClick = [this](TObject* s) { btnDesmarcarTodosImportarClick(s); };
  btnInverterTodosImportar =
      Botao(this, "btnInverterTodosImportar", rodape, "", "Inverter Seleção");
  btnInverterTodosImportar->OnClick = [this](TObject* s) { btnInverterTodosImportarClick(s); };
}

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo() {
  if (F_Nota_Entrada_Detalhe_Item_Despesa_Novo == this)
    F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_ViagemDespesa;
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  cbCampo->Items.Clear();
  for (int i = 0; i < view_Despesas->ColumnCount(); ++i)
    cbCampo->Items.Add(view_Despesas->Columns(i)->Caption);
  cbCampo->SetItemIndex(2);  // "Cód. Veiculo"
  cbOperador->SetItemIndex(0);
  lbTotalSelecionado->Caption = FormatFloat(",0000000000.00", 0);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::edPesquisaExit(TObject* Sender) {
  if (!Trim(edPesquisa->Text()).empty()) btnLocalizarClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick(TObject*) {
  TCursorTemporario espera;
  TcxGridDBColumn* coluna = nullptr;
  for (int i = 0; i < view_Despesas->ColumnCount() && !coluna; ++i)
    if (view_Despesas->Columns(i)->Caption == cbCampo->Text()) coluna = view_Despesas->Columns(i);
  if (!coluna) return;
  TQuery* q = Q_ViagemDespesa;
  const std::string texto = Trim(edPesquisa->Text());
  if (texto.empty()) {
    AplicaFiltro("");
    pesquisaAplicada_ = false;
    AtualizaTotal();
    return;
  }
  const std::string campo = coluna->DataBinding.FieldName;
  const TFieldType tipo = q->FieldByName(campo)->DataType();
  const bool textual =
      tipo == ftString || tipo == ftFixedChar || tipo == ftWideString || tipo == ftMemo;
  const std::string operador = cbOperador->Text();
  const bool padrao = OperadorDePadrao(operador);
  std::string condicao;
  Variant valor;
  if (textual) {
    const TPredicado p = Predicado(operador, AnsiUpperCase(texto));
    condicao = "UPPER(" + ColunaEntreAspas(campo) + ") " + p.Sql;
    valor = Variant(p.Valor);
  } else {
    double numero = 0;
    if (!TryStrToFloat(texto, numero)) Recusa("Valor Inválido!", mtError, edPesquisa);
    // A number is compared as a number; a pattern meets the figure as the
    // database writes it, with a decimal point.
    const TPredicado p = Predicado(operador, StringReplace(texto, ",", ".", true, false));
    condicao = ColunaEntreAspas(campo) + " " + p.Sql;
    valor = padrao ? Variant(p.Valor) : Variant(numero);
  }
  // The same search again (the edit left once more, "Localizar" pressed
  // twice) is the statement the list already shows: it stays, with the
  // clerk's ticks. Only another condition or another value opens it again.
  if (q->Active() && pesquisaAplicada_ && SameText(condicao, condicaoAplicada_) &&
      valor == valorAplicado_) {
    AtualizaTotal();
    return;
  }
  AplicaFiltro(condicao);
  q->Close();
  q->ParamByName(kParametroPesquisa).SetValue(valor);
  q->Open();
  pesquisaAplicada_ = true;
  condicaoAplicada_ = condicao;
  valorAplicado_ = valor;
  AtualizaTotal();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::AtualizaTotal() {
  double total = 0;
  const int selecionado = Q_ViagemDespesa->FieldByName("SELECIONADO")->Index();
  const int valor = Q_ViagemDespesa->FieldByName("DESPESA_VALOR")->Index();
  for (int linha = 1; linha <= Q_ViagemDespesa->RecordCount(); ++linha)
    if (ValorOuZero(Q_ViagemDespesa->RowValue(linha, selecionado)) == 1)
      total += ValorOuZero(Q_ViagemDespesa->RowValue(linha, valor));
  lbTotalSelecionado->Caption = FormatFloat(",00000000.00", total);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnMarcarTodosImportarClick(TObject*) {
  MarcaRegistros(Q_ViagemDespesa, "SELECIONADO", 1);
}
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnDesmarcarTodosImportarClick(TObject*) {
  MarcaRegistros(Q_ViagemDespesa, "SELECIONADO", 0);
}
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnInverterTodosImportarClick(TObject*) {
  InverteMarcas(Q_ViagemDespesa, "SELECIONADO");
}

// The rows and the marks are written together or not at all: an expense is
// never left used by a row that was not written, nor free beside one that was.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick(TObject*) {
  ScopeExit fecha([this] { Close(); });
  TQuery* q = Q_ViagemDespesa;
  if (q->State() == dsEdit) q->Post();
  TQuery* item = item_;
  TDatabase* banco = q->Database();
  NaTransacao(*banco, [&] {
    for (q->First(); !q->Eof(); q->Next()) {
      if (ValorOuZero(q->FieldByName("SELECIONADO")->Value()) != 1) continue;
      const Variant id = Variant(ProximoSequencial("vorta_mat.Sq_Objeto_Custo_Item_Entrada"));
      auto empenho =
          AbreQuery(kSqlEmpenhoDaConta,
                    {{"CODIGO_CONTA_CONTABIL", q->FieldByName("CODIGO_CONTA_CONTABIL")->Value()}});
      ExecutaSQL(
          kSqlInsereLinha,
          {{"ID_OBJETO_CUSTO_ITEM_ENTRADA", id},
           {"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
           {"CODIGO_OBJETO_CUSTO", q->FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
           {"CODIGO_EMPENHO", empenho->FieldByName("CODIGO_EMPENHO")->Value()},
           {"VALOR", q->FieldByName("DESPESA_VALOR")->Value()},
           {"ID_BEM", q->FieldByName("ID_BEM")->Value()},
           {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()},
           {"CODIGO_ALMOXARIFADO", item->FieldByName("CODIGO_ALMOXARIFADO")->Value()},
           {"QUANTIDADE_COMBUSTIVEL", q->FieldByName("QUANTIDADE")->Value()}});
      q->Edit();
      q->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->SetValue(id);
      q->Post();
    }
    q->ApplyUpdates();
  });
  q->CommitUpdates();
}

}  // namespace vorta
