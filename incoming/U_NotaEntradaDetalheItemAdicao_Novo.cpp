/*
 * Edits one addition through controls bound to the data source it is given, and finds the
 * manufacturer among the active suppliers. Typing a code, pressing F3 or using the search button
 * all end in DBEdtCodFabricanteExit, which fills the name and the entity from the code. Grava and
 * Exclui send the change to the database through the dataset's cached updates. When an item form
 * is attached, both ask it to open its transaction first and leave the commit to it; without one,
 * they start no transaction here.
 */
#include "incoming/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo = nullptr;

namespace {

// A supplier that is not active returns no row, so it is treated just like an unknown code.
constexpr const char* kSqlFornecedorAtivoAdicaoNovo = R"sql(
SELECT F.RAZAO_SOCIAL, F.ID_ENTIDADE
  FROM VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND F.SITUACAO = 'A'
)sql";

constexpr const char* kSqlPesquisaFornecedor = R"sql(
SELECT F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social", F.CGC "CGC",
       F.NOME_FANTASIA "Fantasia"
  FROM VORTA_MAT.FORNECEDOR F
 WHERE F.SITUACAO = 'A'
 ORDER BY F.RAZAO_SOCIAL
)sql";

}  // namespace

Variant PesquisaFornecedorAtivo() {
  return PesquisaGlobal2(kSqlPesquisaFornecedor, 1, pgWordSearch, 1, 1);
}

TFornecedorAtivo FornecedorAtivo(const Variant& codigoFornecedor) {
  // An empty code is answered without running a query.
  if (codigoFornecedor.IsNull()) return {};
  auto q = AbreQuery(kSqlFornecedorAtivoAdicaoNovo, {{"CODIGO_FORNECEDOR", codigoFornecedor}});
  if (q->IsEmpty()) return {};
  return {q->FieldByName("RAZAO_SOCIAL")->Value(), q->FieldByName("ID_ENTIDADE")->Value()};
}

// The item form is read while this one is being constructed, so it must not be null and its
// DS_Adicao must already be created.
TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(
    TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo* item)
    : TF_NotaEntradaDetalheItemAdicao_Novo(owner, item->DS_Adicao, item) {}

// With no item form attached, Grava and Exclui skip AbreTransacaoItem.
TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner,
                                                                           TDataSource* ds)
    : TF_NotaEntradaDetalheItemAdicao_Novo(owner, ds, nullptr) {}

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(
    TComponent* owner, TDataSource* ds, TF_Nota_Entrada_Detalhe_Item_Novo* item)
    : TF_DetailGrid5(owner), item_(item) {
  Caption = "Adição";
  Rotulo(this, "lbNumeroAdicao", this, "Número Adição");
  DBEdtNumeroAdicao = CampoDB(this, "DBEdtNumeroAdicao", this, ds, "NUMERO_ADICAO");
  DBEdtNumeroAdicao->MaxLength = 3;
  Rotulo(this, "lbCodFabricante", this, "Código Fabricante");
  DBEdtCodFabricante = CampoDB(this, "DBEdtCodFabricante", this, ds, "CODIGO_FORNECEDOR");
  DBEdtCodFabricante->OnExit = [this](TObject* s) { DBEdtCodFabricanteExit(s); };
  B_CodFabricante = Botao(this, "B_CodFabricante", this, "", "Pesquisar Fabricante");
  B_CodFabricante->OnClick = [this](TObject* s) { B_CodFabricanteClick(s); };
  // F3 acts as a click on the search button, and does nothing while that button is disabled. Key
  // is set to 0 so that the keystroke is not handled again afterwards.
  DBEdtCodFabricante->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && B_CodFabricante->Enabled()) {
      Key = 0;
      B_CodFabricante->Click();
    }
  };
  DBTextFabricante = TextoDB(this, "DBTextFabricante", this, ds, "RAZAO_SOCIAL_FABRICANTE");
  Rotulo(this, "lbDesconto", this, "Desconto");
  DBEdtDesconto = CampoDB(this, "DBEdtDesconto", this, ds, "DESCONTO");
  FirstTabField = DBEdtNumeroAdicao;
}

TF_NotaEntradaDetalheItemAdicao_Novo::~TF_NotaEntradaDetalheItemAdicao_Novo() {
  if (F_NotaEntradaDetalheItemAdicao_Novo == this) F_NotaEntradaDetalheItemAdicao_Novo = nullptr;
}

// The addition joins the item's transaction when the item form holds one:
// the item's save commits it, dropping the item takes it back.
void TF_NotaEntradaDetalheItemAdicao_Novo::Grava() {
  ExecutaOnExit();
  if (item_) item_->AbreTransacaoItem();
  // Post moves the edited record into the cached updates, ApplyUpdates sends them to the database,
  // and CommitUpdates then empties the cache. If ApplyUpdates raises, the cache is not cleared and
  // the change is still pending.
  if (MainTable->Editing()) MainTable->Post();
  MainTable->ApplyUpdates();
  MainTable->CommitUpdates();
}

void TF_NotaEntradaDetalheItemAdicao_Novo::Exclui(TQuery* Query) {
  // A refusal leaves before the item's transaction is opened, so it has no effect at all.
  if (MessageDlg(siLang_F_DetailGrid5().Get("IDS_0"), mtConfirmation, mbYesNo) != mrYes) return;
  if (item_) item_->AbreTransacaoItem();
  Query->Delete();
  try {
    Query->ApplyUpdates();
  } catch (...) {
    // The row has already gone from the dataset, but not from the database. Dropping the cached
    // changes brings it back on screen before the error goes on to the caller.
    Query->CancelUpdates();
    throw;
  }
  Query->CommitUpdates();
}

void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick(TObject*) {
  const Variant codigo = PesquisaFornecedorAtivo();
  if (codigo.IsNull()) return;
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FORNECEDOR")->SetValue(codigo);
  // Setting a field from code does not fire the edit's exit event, so the handler is called by
  // hand to bring the name and the entity into line with the chosen code.
  DBEdtCodFabricanteExit(DBEdtCodFabricante);
}

// Writes both fields even when the code finds no active supplier: the lookup then returns Nulls,
// which clear the previous manufacturer's name and entity instead of leaving them beside a new
// code.
void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit(TObject*) {
  // The addition stores the manufacturer's entity; the supplier code is
  // only how the clerk names it.
  const TFornecedorAtivo f = FornecedorAtivo(MainTable->FieldByName("CODIGO_FORNECEDOR")->Value());
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
  MainTable->FieldByName("RAZAO_SOCIAL_FABRICANTE")->SetValue(f.razaoSocial);
  MainTable->FieldByName("CODIGO_FABRICANTE")->SetValue(f.idEntidade);
}

}  // namespace vorta
