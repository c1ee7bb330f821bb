/*
 * Keeps the list of standard products, one row of LIBERACAO_PRECO_PRODUTO for each inclusion. The
 * constructor ties a grid to the list query, and showing the form loads it. Including takes a
 * product code from the search dialog and inserts its key; excluding deletes the current row by
 * its id. Both buttons write straight to the table and then reopen the query, because the grid
 * itself edits nothing.
 */
#include "orders/U_LiberacaoPrecoProdutoPadrao.h"

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/FonteDados.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Products already on the list are left out, so the search offers only what can still be included.
constexpr const char* kSqlProdutosNaoPadrao = R"sql(
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM VORTA_VEN.PRODUTO P
 WHERE NOT EXISTS (SELECT 1 FROM VORTA_VEN.LIBERACAO_PRECO_PRODUTO LP
                    WHERE LP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)
)sql";
// Ordered by number, not as text: 9 comes before 10, where a text order would put 10 first. Codes
// that yield a null number come last.
constexpr const char* kSqlProdutosPadrao = R"sql(
SELECT LP.ID_LIBERACAO_PRECO_PRODUTO, P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO
  FROM VORTA_VEN.LIBERACAO_PRECO_PRODUTO LP, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = LP.SEQUENCIAL_PRODUTO
 ORDER BY TO_NUMBER(SUBSTR(VORTA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50))
)sql";

// The search returns a product code while the table holds the product's key, so the key is looked
// up here. A code that matches no product inserts nothing and raises no error.
constexpr const char* kSqlIncluiProdutoPadrao = R"sql(
INSERT INTO VORTA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO)
SELECT :ID, P.SEQUENCIAL_PRODUTO FROM VORTA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

constexpr const char* kSqlExcluiProdutoPadrao = R"sql(
DELETE FROM VORTA_VEN.LIBERACAO_PRECO_PRODUTO WHERE ID_LIBERACAO_PRECO_PRODUTO = :ID
)sql";

}  // namespace

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Produtos Padrão";
  B_Adiciona = BotaoToolBar(this, ToolBar1, "B_Adiciona", "&Incluir", "Incluir");
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Exclui = BotaoToolBar(this, ToolBar1, "B_Exclui", "&Excluir", "Excluir");
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  Q_ProdutosPadrao = QueryDaTela(this, "Q_ProdutosPadrao", kSqlProdutosPadrao);
  DS_ProdutosPadrao = FonteDe(this, "DS_ProdutosPadrao", Q_ProdutosPadrao);
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  DBGrid1 = make<TcxGridDBTableView>(this, "DBGrid1");
  DBGrid1->DataController.SetDataSource(DS_ProdutosPadrao);
  DBGrid1->OptionsData.Editing = false;
  cxGrid1->AddLevel(DBGrid1);
  // The two key columns of the query stay out of the grid; the exclusion reads the row's id from
  // the dataset.
  for (const auto& [titulo, coluna] :
       {std::pair<const char*, const char*>{"Produto", "CODIGO_PRODUTO"},
        {"Descrição", "DESCRICAO"}}) {
    TcxGridDBColumn* c = DBGrid1->CreateColumn();
    c->Caption = titulo;
    c->DataBinding.FieldName = coluna;
  }
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closed first, so that showing the form again reads the rows afresh.
  Q_ProdutosPadrao->Close();
  Q_ProdutosPadrao->Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(TObject*) {
  const Variant codigo = F_PesquisaGlobal5->Open(kSqlProdutosNaoPadrao, 1, "", pgWordSearch, 3, 2);
  if (codigo.IsNull()) return;
  ExecutaSQL(kSqlIncluiProdutoPadrao,
             {{"ID", Variant(ProximoSequencial("VORTA_VEN.SQ_LIBERACAO_PRECO_PRODUTO"))},
              {"CODIGO_PRODUTO", codigo}});
  ReabreDataSet(Q_ProdutosPadrao);
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(TObject*) {
  // An empty list has no current row to take the id from.
  if (Q_ProdutosPadrao->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  ExecutaSQL(kSqlExcluiProdutoPadrao,
             {{"ID", Q_ProdutosPadrao->FieldByName("ID_LIBERACAO_PRECO_PRODUTO")->Value()}});
  ReabreDataSet(Q_ProdutosPadrao);
}

}  // namespace vorta
