// The financial distribution of the directly applied materials: the panel
// that follows the current item, the rows the clerk adds and checks, and
// the rows the save proposes from the multi-CT-e settings and from a
// freight category.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"

namespace vorta {

namespace {

// Keeps the in-memory cost rows that split the value of directly applied materials among accounts
// and cost objects. The clerk's rows come through the button and column handlers, and the proposed
// ones through AdicionaDistribuicao, which runs the same code checks; both kinds are posted
// through the same BeforePost rule. While the clerk works, the table is filtered to the material
// of the current item. The proposals for the Multi CT-e and for freight lift that filter first,
// and the save runs them before it compares the distributed total with the items.
constexpr const char* kSqlObjetoCusto = R"sql(
SELECT DESCRICAO FROM VORTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
)sql";

// The items of the referenced note with the stock account of their
// material's group in the note's company and their share of the note (none
// of a note without value).
constexpr const char* kSqlContasDocReferenciado = R"sql(
SELECT CC.CONTA,
       CASE WHEN NVL(N.VALOR_TOTAL, 0) <> 0 THEN I.VALOR_TOTAL / N.VALOR_TOTAL * 100 END PERCENTUAL
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M,
       VORTA_MAT.GRUPO_CONTA_CONTABIL G, VORTA_FIS.CONTA_CONTABIL CC
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND G.CODIGO_EMPRESA = N.CODIGO_EMPRESA
   AND CC.CODIGO_CONTA_CONTABIL = G.CONTA_ESTOQUE
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA
)sql";

}  // namespace

// Builds the panel hidden and hooks the two tables to the form; RxMemoryDataAfterScroll later
// decides when it shows. The grid, its view and both memory tables must exist before this runs, as
// they are used here without a test.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaDistribuicaoFinanceira() {
  GBDistribuicao = Grupo(this, "GBDistribuicao", this, "Distribuição Financeira");
  GBDistribuicao->Hide();
  cxGridDistribuicao->SetParent(GBDistribuicao);
  auto botao = [this](const char* nome, const char* dica,
                      void (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::*h)(TObject*)) {
    TButton* b = make<TButton>(this, nome, GBDistribuicao);
    b->Hint = dica;
    // The method pointer is captured by value because the click comes long after this helper has
    // returned.
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  BIncluirDistribuicao =
      botao("BIncluirDistribuicao", "Inclui Distribuição Financeira",
            &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick);
  BExcluirDistribuicao =
      botao("BExcluirDistribuicao", "Exclui Distribuição Financeira",
            &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick);
  auto* menu = make<TPopupMenu>(this, "PopupDistribuicao");
  menu->Add(MakeMenuItem(this, "AdicionaDistribuicao1", "&Adiciona", TextToShortCut("Ins"),
                         [this](TObject* s) { BIncluirDistribuicaoClick(s); }));
  menu->Add(MakeMenuItem(this, "ExcluiDistribuicao1", "&Exclui", TextToShortCut("Ctrl+Del"),
                         [this](TObject* s) { BExcluirDistribuicaoClick(s); }));
  cxGridDistribuicao->PopupMenu = menu;

  RxMDistribuicaoCusto->FieldByName("Valor")->DisplayFormat = ",0.00";
  TcxGridDBTableView* v = viewDistribuicao;
  // The two codes and the value are opened for typing. The description fields beside the codes are
  // filled by the change handlers once a code is found.
  v->OptionsData.Editing = true;
  TcxGridDBColumn* conta = v->GetColumnByFieldName("CodigoContaContabil");
  conta->Options.Editing = true;
  conta->Properties.OnButtonClick = [this](TObject* s, int) {
    cxGrid5DBCodigoContaContabilPropertiesButtonClick(s);
  };
  conta->Properties.OnChange = [this](TObject*) {
    RxMDistribuicaoCustoCodigoContaContabilChange();
  };
  TcxGridDBColumn* objeto = v->GetColumnByFieldName("CodigoObjetoCusto");
  objeto->Options.Editing = true;
  objeto->Properties.OnButtonClick = [this](TObject* s, int) {
    cxGrid5DBCodObjetoCustoPropertiesButtonClick(s);
  };
  objeto->Properties.OnChange = [this](TObject*) { RxMDistribuicaoCustoCodigoObjetoCustoChange(); };
  v->GetColumnByFieldName("Valor")->Options.Editing = true;

  // Rows typed in the grid, added by the button or proposed by the save all pass here when posted,
  // so an exception from it keeps the row from being stored.
  RxMDistribuicaoCusto->BeforePost = [this](TDataSet& d) { RxMDistribuicaoCustoBeforePost(d); };
  // The panel follows the current item, and the item's material or its
  // direct application changing under it.
  RxMemoryData->AfterScroll = [this](TDataSet& d) { RxMemoryDataAfterScroll(d); };
  RxMemoryData->AfterPost = [this](TDataSet& d) {
    // A material typed under linked orders takes what the orders say of
    // it, and the grid's other rows are looked at again.
    if (materialMudou_ && !gravando_) {
      // Cleared before the call, so that a post made on this table while the orders are being
      // updated does not start the update again.
      materialMudou_ = false;
      if (!RxMemoryOrdemCompra->IsEmpty()) AtualizaOrdensCompra();
    }
    RxMemoryDataAfterScroll(d);
  };
}

// Shows the rows whose material has the same number as the current item's. The comparison is by
// material and not by id_item, so two items with the same material share one set of rows. The
// number is captured when the filter is set: moving to another item needs a new call.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FiltraDistribuicao() {
  const int material = MaterialComoInteiro(RxMemoryData->FieldByName("ProdutoPara")->AsString());
  TMemTable* d = RxMDistribuicaoCusto;
  d->SetFiltered(false);
  d->SetFilter([material](TDataSet& t) {
    return MaterialComoInteiro(t.FieldByName("ProdutoPara")->AsString()) == material;
  });
  d->SetFiltered(true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataAfterScroll(TDataSet&) {
  // While the save runs, moving through the items must not put the filter back: the rows of the
  // other materials would drop out of sight just when they are proposed and totalled.
  if (gravando_) return;
  const bool direta =
      !RxMemoryData->IsEmpty() && RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger() == 1;
  if (direta) FiltraDistribuicao();
  GBDistribuicao->SetVisible(direta);
}

// The new row copies the item, material and warehouse of the current line; without the material
// the filter would hide it at once. It is posted with value 0 and no account, a pair that
// BeforePost accepts, and the focus goes to the account column for the clerk to go on.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick(TObject*) {
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty()) return;
  TMemTable* d = RxMDistribuicaoCusto;
  d->Append();
  d->FieldByName("Valor")->SetValue(Variant(0.0));
  d->FieldByName("id_item")->SetValue(r->FieldByName("id_item")->Value());
  d->FieldByName("ProdutoPara")->SetAsString(r->FieldByName("ProdutoPara")->AsString());
  d->FieldByName("CodigoAlmoxarifado")->SetValue(r->FieldByName("CodigoAlmoxarifado")->Value());
  d->Post();
  if (cxGridDistribuicao->CanFocus()) cxGridDistribuicao->SetFocus();
  viewDistribuicao->SetFocusedColumn(viewDistribuicao->GetColumnByFieldName("CodigoContaContabil"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick(TObject*) {
  if (!RxMDistribuicaoCusto->IsEmpty()) RxMDistribuicaoCusto->Delete();
}

// The search returns an empty text when nothing is chosen, and the row then stays as it was. A
// chosen account goes through the same check as a typed one, which also fills its description.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(
    TObject*) {
  TMemTable* d = RxMDistribuicaoCusto;
  if (d->IsEmpty()) return;
  const std::string conta = PesquisaValor(8);
  if (conta.empty()) return;
  d->Edit();
  d->FieldByName("CodigoContaContabil")->SetAsString(conta);
  RxMDistribuicaoCustoCodigoContaContabilChange();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(
    TObject*) {
  TMemTable* d = RxMDistribuicaoCusto;
  if (d->IsEmpty()) return;
  const std::string objeto = PesquisaValor(9);
  if (objeto.empty()) return;
  d->Edit();
  d->FieldByName("CodigoObjetoCusto")->SetAsString(objeto);
  RxMDistribuicaoCustoCodigoObjetoCustoChange();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoContaContabilChange() {
  TMemTable* d = RxMDistribuicaoCusto;
  TField* codigo = d->FieldByName("CodigoContaContabil");
  // A blank code is not looked up, since a row may still be waiting for its account.
  if (Trim(codigo->AsString()).empty()) return;
  // The company's own accounts and, for a branch, its head company's.
  const TContaContabil conta = ContaPorNumero(codigo->AsFloat(), CodigoEmpresa);
  if (!conta.Existe) throw Exception("Conta Contábil não existe!");
  // The handler can be called with the row in edit, in insert or at rest. Only a row at rest is
  // put in edit here, so a row being appended by AdicionaDistribuicao stays an insert.
  if (d->State() == dsBrowse) d->Edit();
  d->FieldByName("ContaContabil")->SetAsString(conta.Descricao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange() {
  TMemTable* d = RxMDistribuicaoCusto;
  const std::string codigo = Trim(d->FieldByName("CodigoObjetoCusto")->AsString());
  if (codigo.empty()) return;
  auto q =
      AbreQuery(kSqlObjetoCusto, {{"CODIGO_OBJETO_CUSTO", Variant(TextoParaValor(codigo, -1))}});
  // Thrown before the description is written, so an unknown code never receives a description from
  // here.
  if (q->IsEmpty()) throw Exception("Objeto de Custo não existe!");
  if (d->State() == dsBrowse) d->Edit();
  d->FieldByName("ObjetoCusto")->SetAsString(q->Fields(0)->AsString());
}

// Value 0 with account 120 is refused, value 0 without an account passes, and so does a value of
// 50 still without an account. A null in either field counts as 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforePost(TDataSet& d) {
  // A row may wait for its account with no value; an account charged
  // nothing is a row forgotten half way.
  if (ValorOuZero(d.FieldByName("Valor")->Value()) == 0 &&
      ValorOuZero(d.FieldByName("CodigoContaContabil")->Value()) > 0)
    throw Exception("É necessário informar o Valor! ");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaDistribuicao(
    const Variant& idItem, const std::string& material, const Variant& almoxarifado,
    const Variant& conta, const std::string& descricaoConta, const Variant& objeto,
    const std::string& descricaoObjeto, double valor) {
  TMemTable* d = RxMDistribuicaoCusto;
  d->Append();
  try {
    d->FieldByName("id_item")->SetValue(idItem);
    d->FieldByName("ProdutoPara")->SetAsString(material);
    d->FieldByName("CodigoAlmoxarifado")->SetValue(almoxarifado);
    // The codes are checked as the clerk's are; the proposal's own
    // descriptions then stand.
    d->FieldByName("CodigoContaContabil")->SetValue(conta);
    RxMDistribuicaoCustoCodigoContaContabilChange();
    d->FieldByName("CodigoObjetoCusto")
        ->SetValue(objeto.IsNull() ? Variant() : Variant(objeto.AsString()));
    RxMDistribuicaoCustoCodigoObjetoCustoChange();
    if (!descricaoConta.empty()) d->FieldByName("ContaContabil")->SetAsString(descricaoConta);
    if (!descricaoObjeto.empty()) d->FieldByName("ObjetoCusto")->SetAsString(descricaoObjeto);
    d->FieldByName("Valor")->SetValue(Variant(Arredonda(2, valor)));
    d->Post();
  } catch (...) {
    // Drops the half-filled row before the error goes on; otherwise the table would be left in
    // insert state with a row that failed its check.
    d->Cancel();
    throw;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TomaParametrosMultiCte(TDataSet& parametros) {
  // Without a settings row the members keep the values they had.
  if (parametros.IsEmpty()) return;
  MultiCte_CONTA = ValorOuZero(parametros.FieldByName("CONTA")->Value());
  // A null cost object becomes 0 here, and GeraDistribuicaoMultiCte turns that 0 back into null,
  // so no lookup is made for it.
  MultiCte_OBJETO_CUSTO = ValorOuZero(parametros.FieldByName("MULTICTE_OBJETO_CUSTO")->Value());
  MultiCte_DESCR_CONTA_CONTABIL_MC = parametros.FieldByName("DESCR_CONTA_CONTABIL_MC")->AsString();
  MultiCte_DESCR_OBJETO_CUSTO_MC = parametros.FieldByName("DESCR_OBJETO_CUSTO_MC")->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraDistribuicaoMultiCte(
    const std::vector<Linha>& linhas) {
  // The freight platform's CT-e is charged to the account and cost object
  // of the company's Multi CT-e settings.
  if (!ImportacaoSilenciosa || linhas.empty()) return;
  // The row is added with the whole table in view, whatever material the panel was showing. It
  // takes its item, warehouse and value from the first line alone.
  RxMDistribuicaoCusto->SetFiltered(false);
  const Linha& primeira = linhas.front();
  AdicionaDistribuicao(primeira.V("id_item"), primeira.S("ProdutoPara"),
                       primeira.V("CodigoAlmoxarifado"), Variant(MultiCte_CONTA),
                       MultiCte_DESCR_CONTA_CONTABIL_MC,
                       MultiCte_OBJETO_CUSTO > 0 ? Variant(MultiCte_OBJETO_CUSTO) : Variant(),
                       MultiCte_DESCR_OBJETO_CUSTO_MC, primeira.D("ProdutoValor"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraDistribuicaoFrete(
    const std::vector<Linha>& linhas) {
  // The category query is tested for being open and having a row before its field is read. A
  // category without the freight mark proposes nothing.
  if (linhas.empty() || !q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty() ||
      q_CategoriaEntrada->FieldByName("FRETE")->AsInteger() != 1)
    return;
  double total = 0;
  // The total covers all the lines, while the rows made from it are tied to the item and material
  // of the first.
  for (const Linha& l : linhas) total += l.D("ProdutoValorLiquido");
  RxMDistribuicaoCusto->SetFiltered(false);
  const Linha& primeira = linhas.front();
  const Variant objeto = q_CategoriaEntrada->FieldByName("OBJETO_CUSTO_FRETE")->Value();
  auto adiciona = [&](const Variant& conta, double valor) {
    AdicionaDistribuicao(primeira.V("id_item"), primeira.S("ProdutoPara"),
                         primeira.V("CodigoAlmoxarifado"), conta, "", objeto, "", valor);
  };
  // Freight on goods already received is charged as the goods were: to
  // the stock accounts of the referenced note's items, in their shares.
  if (q_CategoriaEntrada->FieldByName("OBTER_CONTA_DOC_REFERENCIADO")->AsInteger() != 0) {
    // With no related document the parameter is null, and a comparison with null matches no note
    // in SQL: the query comes back empty and no row is proposed.
    const Variant referenciada =
        RxMemoryDocRelacionados->IsEmpty()
            ? Variant()
            : RxMemoryDocRelacionados->FieldByName("sequencial_nota_enbtrada")->Value();
    auto q = AbreQuery(kSqlContasDocReferenciado, {{"SEQUENCIAL_NOTA_ENTRADA", referenciada},
                                                   {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    // With a freight total of 200 and an item worth 25 percent of the referenced note, its stock
    // account is charged 200 * 25 / 100 = 50. Two items with the same account give two rows, since
    // nothing here adds them up.
    for (q->First(); !q->Eof(); q->Next())
      adiciona(q->FieldByName("CONTA")->Value(),
               ValorOuZero(q->FieldByName("PERCENTUAL")->Value()) * total / 100);
    // The two ways of charging exclude each other: without this return the whole freight would be
    // charged a second time to the category's own account below.
    return;
  }
  adiciona(q_CategoriaEntrada->FieldByName("EMPENHO_FRETE")->Value(), total);
}

}  // namespace vorta
