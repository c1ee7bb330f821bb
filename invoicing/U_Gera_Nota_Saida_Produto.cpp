/*
 * Lets the clerk enter one item of the note that F_Gera_Nota_Saida is generating, through edits
 * bound to that form's item data source. A product code, typed or picked in the search, goes into
 * the item's row, and leaving the field has F_Gera_Nota_Saida load the product for it. On saving,
 * the commit hook writes the item's key on the lots that F_Gera_Nota_Saida selected and then calls
 * it to take their weights into the note.
 */
#include "invoicing/U_Gera_Nota_Saida_Produto.h"

#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/U_Gera_Nota_Saida.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Gera_Nota_Saida_Produto* F_Gera_Nota_Saida_Produto = nullptr;

namespace {

// The romaneio's number is written into the text, as the search dialog binds
// only what the clerk types; it comes from the invoicing list, never from
// what is typed.
const char* const kProdutosRomaneio = R"sql(
SELECT PR.codigo_produto "Código", PR.descricao "Descrição",
       SUM(IP.quantidade_faturar) "Quantidade"
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR
 WHERE IP.sequencial_pedido = PD.sequencial_pedido
   AND PR.sequencial_produto = IP.sequencial_produto
   AND PD.sequencial_romaneio = :romaneio
 GROUP BY PR.codigo_produto, PR.descricao
)sql";

const char* const kMarcaLote = R"sql(
 update vorta_ven.item_pedido_lote
    set distribuido = 1, id_item_saida_produto = :id_item_saida_produto
  where id_item_pedido_lote = :id_item_pedido_lote
)sql";

}  // namespace

TF_Gera_Nota_Saida_Produto::TF_Gera_Nota_Saida_Produto(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Detalhes do Produto";
  // The edits are bound once, here, so F_Gera_Nota_Saida has to exist before this form is made;
  // without it they get a null source.
  TDataSource* itens = F_Gera_Nota_Saida ? F_Gera_Nota_Saida->DS_Item_Saida : nullptr;
  auto rotulo = [this](const char* nome, const char* caption) {
    make<TLabel>(this, nome, this)->Caption = caption;
  };
  auto edit = [this, itens](const char* nome, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, this);
    e->bind(itens, campo);
    return e;
  };
  rotulo("lblProduto", "Produto");
  DBEdit_Produto = edit("DBEdit_Produto", "CODIGO_PRODUTO");
  DBEdit_Produto->OnExit = [this](TObject* s) { DBEdit_ProdutoExit(s); };
  B_PesquisaProduto = make<TSpeedButton>(this, "B_PesquisaProduto", this);
  B_PesquisaProduto->OnClick = [this](TObject* s) { B_PesquisaProdutoClick(s); };
  DBEdit_Descricao = edit("DBEdit_Descricao", "DESCRICAO_PRODUTO");
  DBEdit_Descricao->ReadOnly = true;
  rotulo("lblQuantidade", "Quantidade");
  DBEdit_Quantidade = edit("DBEdit_Quantidade", "QUANTIDADE");
  rotulo("lblValor", "Valor Unitário");
  DBEdit_Valor = edit("DBEdit_Valor", "VALOR_UNITARIO");
  FirstTabField = DBEdit_Produto;
}

TF_Gera_Nota_Saida_Produto::~TF_Gera_Nota_Saida_Produto() {
  if (F_Gera_Nota_Saida_Produto == this) F_Gera_Nota_Saida_Produto = nullptr;
}

void TF_Gera_Nota_Saida_Produto::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  OnCommit = [this](bool Excluindo) { MarcaLotesDistribuidos(Excluindo); };
}

void TF_Gera_Nota_Saida_Produto::FormShow(TObject* Sender) {
  // Leaving by B_SairClick keeps sair true; without this reset a form shown again would skip the
  // product lookup.
  sair = false;
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Gera_Nota_Saida_Produto::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_DetailGrid2::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F3 && ActiveControl() == DBEdit_Produto) {
    Key = 0;
    B_PesquisaProduto->Click();
  }
}

void TF_Gera_Nota_Saida_Produto::B_SairClick(TObject* Sender) {
  // Set before the base closes, because closing can take the focus out of the product field, and
  // its exit handler must not look up or refuse a code the clerk is abandoning.
  sair = true;
  TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Gera_Nota_Saida_Produto::DBEdit_ProdutoExit(TObject*) {
  TDataSet* item = MainTable;
  if (!item || sair || !F_Gera_Nota_Saida) return;
  const std::string codigo = Trim(item->FieldByName("CODIGO_PRODUTO")->AsString());
  if (codigo.empty() || codigo == "0") return;
  // An item that already has a quantity is not looked up again: code 120 with quantity 0 is
  // loaded, with quantity 5 it is left as it stands.
  if (item->FieldByName("QUANTIDADE")->AsFloat() != 0) return;
  if (!F_Gera_Nota_Saida->CarregaProduto()) {
    Recusa("Este produto não pertence a este pedido! ", mtError, DBEdit_Produto);
  }
}

void TF_Gera_Nota_Saida_Produto::B_PesquisaProdutoClick(TObject*) {
  if (!F_Gera_Nota_Saida || !MainTable) return;
  const double romaneio = F_Gera_Nota_Saida->Romaneio("SEQUENCIAL_ROMANEIO").AsFloat();
  Owned<TF_PesquisaGlobal2> pesquisa = Create<TF_PesquisaGlobal2>();
  Variant codigo = pesquisa->Open(
      StringReplace(kProdutosRomaneio, ":romaneio", NumeroSQL(romaneio), true, false), 1,
      pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  // Setting the field from code is not leaving the edit, so the lookup is called by hand.
  MainTable->FieldByName("CODIGO_PRODUTO")->SetValue(codigo);
  DBEdit_ProdutoExit(DBEdit_Produto);
}

void TF_Gera_Nota_Saida_Produto::MarcaLotesDistribuidos(bool Excluindo) {
  if (Excluindo || !F_Gera_Nota_Saida) return;
  const double item = MainTable->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat();
  auto marca = NovaQuery(kMarcaLote);
  // One update per lot: three selected lots run the statement three times with the same item key.
  // An empty selection updates nothing, and the weights step below still runs.
  for (double lote : F_Gera_Nota_Saida->LotesSelecionados) {
    marca->ParamByName("id_item_saida_produto").SetAsFloat(item);
    marca->ParamByName("id_item_pedido_lote").SetAsFloat(lote);
    marca->ExecSQL();
  }
  // An update that throws skips this call, so the weights are not taken for lots that could not be
  // marked.
  F_Gera_Nota_Saida->SomaPesosDoItem();
}

}  // namespace vorta
