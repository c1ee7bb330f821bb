/*
 * Builds the dialog for one distribution line and binds its edits to the item form's data source,
 * so typing goes straight into that form's row. Showing the dialog chooses the visible groups and
 * locks what the clerk may not change. Leaving the distribution code or the cost object then looks
 * up its description, and under the unified chart of accounts the code's account also settles the
 * cost object. That setting is loaded on show, so the exit handlers rely on FormShow having run.
 * The item form is borrowed and must outlive the dialog.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe*
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe = nullptr;

namespace {

// A line made from a trip expense keeps the expense's destination.
constexpr const char* kSqlLinhaDeDespesa = R"sql(
SELECT /*PRG #1757*/ COUNT(*) QUANTIDADE FROM VORTA_FIS.CTE_VIAGEM_DESPESA
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe(TComponent* owner,
                                                      TF_Nota_Entrada_Detalhe_Item* item)
    : TF_DetailGrid2(owner), item_(item) {
  Caption = "Detalhes da Distribuição Financeira";
  TDataSource* ds = item_->DS_Objeto_Custo_Empenho;
  // Each edit gets a label named "lbl" plus the edit's name; the lookup of lblDBEdit4 further down
  // depends on that pattern and on DBEdit4 having been created first.
  auto campo = [&](const char* nome, TWinControl* pai, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, pai, ds, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  DBEdit1 = campo("DBEdit1", this, "CODIGO_EMPENHO", "Empenho");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBText1 = TextoDB(this, "DBText1", this, ds, "DESCRICAO_EMPENHO");
  DBEdit2 = campo("DBEdit2", this, "CODIGO_OBJETO_CUSTO", "Objeto Custo");
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBText2 = TextoDB(this, "DBText2", this, ds, "DESCRICAO_OBJETO_CUSTO");
  DBEdit3 = campo("DBEdit3", this, "VALOR", "Valor");
  DBEdit4 = campo("DBEdit4", this, "CODIGO_BEM", "Bem");
  lblDBEdit4 = FindComponent<TLabel>("lblDBEdit4");
  gpbFrotas = Grupo(this, "gpbFrotas", this, "Frotas");
  DBEditQtdeCombustivel =
      campo("DBEditQtdeCombustivel", gpbFrotas, "QUANTIDADE_COMBUSTIVEL", "Quantidade");
  DBEditKmAtual = campo("DBEditKmAtual", gpbFrotas, "KM_ATUAL", "KM Atual");
  grpManutencaoIndustrial = Grupo(this, "grpManutencaoIndustrial", this, "Manutenção Industrial");
  DBEditOS =
      campo("DBEditOS", grpManutencaoIndustrial, "NUM_OS_MANUTENCAO_INDUSTRIAL", "Ordem Serviço");
  DBEditQtdeOS =
      campo("DBEditQtdeOS", grpManutencaoIndustrial, "QUANTIDADE_OS_MANUTENCAO", "Qtde. OS");
  FirstTabField = DBEdit1;
}

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::
    ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe() {
  if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe == this)
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe = nullptr;
}

// The fuel group needs both conditions, an item that asks for equipment and a material of the fuel
// family, while the maintenance group depends on its own flag alone.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::FormShow(TObject* Sender) {
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  const bool equipamento = item_->informar_equipamento_item == 1;
  DBEdit4->SetVisible(equipamento);
  if (lblDBEdit4) lblDBEdit4->SetVisible(equipamento);
  gpbFrotas->SetVisible(equipamento && item_->MaterialFamiliaCombustivel());
  const bool manutencao = item_->exige_os_manutencao_item;
  grpManutencaoIndustrial->SetVisible(manutencao);
  TQuery* linha = MainTable;
  // Defaults go only into a new line, so reopening a saved one keeps the order and quantity it was
  // saved with. The quantity starts as the item's purchase quantity, and the order stays empty
  // when the item has none.
  if (manutencao && linha->State() == dsInsert) {
    linha->FieldByName("QUANTIDADE_OS_MANUTENCAO")
        ->SetValue(item_->MainTable->FieldByName("QUANTIDADE_CONVERSAO")->Value());
    const Variant ordem = item_->PrimeiraOrdemServicoIndustrial();
    if (!ordem.IsNull()) linha->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->SetValue(ordem);
  }
  auto despesa = AbreQuery(kSqlLinhaDeDespesa,
                           {{"ID_OBJETO_CUSTO_ITEM_ENTRADA",
                             linha->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value()}});
  // One linked trip expense is enough to lock the destination; the value and the maintenance order
  // stay open. A line without an identifier yet matches no expense, since a comparison with null
  // finds nothing, and so it opens unlocked.
  const bool livre = NumeroCampo(despesa.get(), "QUANTIDADE") == 0;
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit4, DBEditQtdeCombustivel, DBEditKmAtual}) {
    e->SetEnabled(livre);
    e->Color = livre ? clWindow : clMenu;
  }
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::verifica_conta_contabil(
    const Variant& codigo_empenho) {
  const TDadosContaEmpenho conta =
      DadosContaEmpenho(ValorOuZero(codigo_empenho), NumeroCampo(item_->Nota(), "CODIGO_EMPRESA"));
  POSSUI_CENTRO_CUSTO = conta.PossuiCentroCusto;
  possui_objeto_custo = conta.PossuiObjetoCusto;
  CODIGO_CONTA_CONTABIL = conta.CodigoContaContabil;
  TQuery* linha = MainTable;
  // The row must be in edit or insert before the cost object is written below.
  if (linha->State() != dsEdit && linha->State() != dsInsert) linha->Edit();
  auto objeto = [&](const Variant& codigo, const Variant& descricao) {
    linha->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(codigo);
    linha->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(descricao);
  };
  // Three outcomes from two flags. Cost centre 1 with object 1 writes the account's object and
  // locks the edit; cost centre 1 without it leaves the typed object and opens the edit; any other
  // cost centre value clears the object and locks the edit.
  const bool trava = POSSUI_CENTRO_CUSTO != 1 || possui_objeto_custo == 1;
  if (POSSUI_CENTRO_CUSTO == 1 && possui_objeto_custo == 1)
    objeto(conta.CodigoObjetoCusto, Variant(conta.DescricaoObjetoCusto));
  else if (POSSUI_CENTRO_CUSTO != 1)
    objeto(Variant(), Variant());
  DBEdit2->SetEnabled(!trava);
  DBEdit2->Color = trava ? clMenu : clWindow;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::DBEdit1Exit(TObject*) {
  TQuery* linha = MainTable;
  // Leaving the edit of a line that is only being viewed must not put it into edit.
  if (linha->State() != dsEdit && linha->State() != dsInsert) return;
  const Variant empenho = linha->FieldByName("CODIGO_EMPENHO")->Value();
  linha->FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", empenho));
  // An emptied code, or an installation without the unified chart, leaves the cost object and its
  // lock as they were.
  if (plano_contas_unificado == 1 && !empenho.IsNull()) verifica_conta_contabil(empenho);
}

// The search is limited to active objects, so an inactive code does not get its description from
// here; the code itself stays in the row.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::DBEdit2Exit(TObject*) {
  TQuery* linha = MainTable;
  if (linha->State() != dsEdit && linha->State() != dsInsert) return;
  linha->FieldByName("DESCRICAO_OBJETO_CUSTO")
      ->SetValue(BuscaValorCampo("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                 linha->FieldByName("CODIGO_OBJETO_CUSTO")->Value(), "ATIVO = 1"));
}

}  // namespace vorta
