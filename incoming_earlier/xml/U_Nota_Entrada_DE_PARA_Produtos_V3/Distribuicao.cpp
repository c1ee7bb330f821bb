// The cost distribution of the directly applied items: the grid follows the
// current item; the listed orders' requisitions propose its rows; the clerk
// adds, removes and codes them.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

constexpr const char* kSqlDescricaoObjetoCusto = R"sql(
SELECT DESCRICAO FROM VORTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
)sql";

// Material codes are compared as numbers, so "00123" and "123" are the same material. Blank or
// non-numeric text becomes 0, which makes two rows without a material match each other.
double MaterialComoNumero(const std::string& Material) { return StrToFloatDef(Trim(Material), 0); }

// Leaves by exception, so callers need no return after it and nothing that follows the refused
// lookup runs.
[[noreturn]] void RecusaDistribuicao(const std::string& Texto) {
  Application().MessageBox(Texto, "Distribuição de Custo", MB_ICONINFORMATION);
  Abort();
}

}  // namespace

// Wires the distribution group once the grid and both memory tables exist, since it reads their
// columns and fields straight away. The group starts hidden; RxMemoryDataAfterScroll shows it when
// the current item is applied directly.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::CriaDistribuicao(TGroupBox* Grupo) {
  GBDistribuicao = Grupo;
  GBDistribuicao->Hide();
  BIncluirDistribuicao = make<TButton>(this, "BIncluirDistribuicao", Grupo);
  BIncluirDistribuicao->Hint = "Inclui Distribuição Financeira";
  BIncluirDistribuicao->OnClick = [this](TObject* s) { BIncluirDistribuicaoClick(s); };
  BExcluirDistribuicao = make<TButton>(this, "BExcluirDistribuicao", Grupo);
  BExcluirDistribuicao->Hint = "Exclui Distribuição Financeira";
  BExcluirDistribuicao->OnClick = [this](TObject* s) { BExcluirDistribuicaoClick(s); };

  RxMDistribuicaoCusto->FieldByName("Valor")->DisplayFormat = ",0.00";
  TcxGridDBTableView* v = cxGrid5DBTableView1;
  v->OptionsData.Editing = true;
  v->OptionsView.Footer = true;
  v->DataController.FooterSummaryItems.push_back({"Valor", skSum, "###,###,###,##0.00"});
  for (const char* campo :
       {"CodigoContaContabil", "ContaContabil", "CodigoObjetoCusto", "ObjetoCusto"})
    v->GetColumnByFieldName(campo)->Options.Editing = false;
  TcxGridDBColumn* conta = v->GetColumnByFieldName("CodigoContaContabil");
  TcxGridDBColumn* objeto = v->GetColumnByFieldName("CodigoObjetoCusto");
  // The loop above closes the code columns together with their descriptions; this one opens the
  // codes again, along with the value. The descriptions stay read-only because they are written
  // from the codes.
  for (TcxGridDBColumn* c : {conta, objeto, v->GetColumnByFieldName("Valor")})
    c->Options.Editing = true;
  conta->Properties.OnButtonClick = [this](TObject* s, int) {
    cxGrid5DBCodigoContaContabilPropertiesButtonClick(s);
  };
  objeto->Properties.OnButtonClick = [this](TObject* s, int) {
    cxGrid5DBCodObjetoCustoPropertiesButtonClick(s);
  };
  // A code that is none is not kept: the lookups check it before the grid
  // stores it.
  conta->Properties.OnValidate = [this](TObject*, const std::string& texto) {
    DescricaoContaContabil(texto);
  };
  // Runs the lookup a second time, now to write the description beside the stored code; the
  // validation before it only checks.
  conta->Properties.OnChange = [this](TObject*) {
    RxMDistribuicaoCustoCodigoContaContabilChange();
  };
  objeto->Properties.OnValidate = [this](TObject*, const std::string& texto) {
    DescricaoObjetoCusto(texto);
  };
  objeto->Properties.OnChange = [this](TObject*) { RxMDistribuicaoCustoCodigoObjetoCustoChange(); };
  // F3 opens the same search as the cell's button, depending on the focused column. In any other
  // column the key does nothing here.
  cxGrid5->OnKeyDown = [this, conta, objeto](TObject* s, Word& Key, TShiftState) {
    if (Key != VK_F3) return;
    if (cxGrid5DBTableView1->FocusedColumn() == conta)
      cxGrid5DBCodigoContaContabilPropertiesButtonClick(s);
    else if (cxGrid5DBTableView1->FocusedColumn() == objeto)
      cxGrid5DBCodObjetoCustoPropertiesButtonClick(s);
  };
  RxMDistribuicaoCusto->BeforePost = [this](TDataSet& d) { RxMDistribuicaoCustoBeforePost(d); };
  // Posting can change the material or the direct application flag without moving the cursor, so
  // AfterPost runs the same refresh as AfterScroll.
  RxMemoryData->AfterScroll = [this](TDataSet& d) { RxMemoryDataAfterScroll(d); };
  RxMemoryData->AfterPost = [this](TDataSet& d) { RxMemoryDataAfterScroll(d); };
}

// Narrows the distribution rows to the current item's material and shows the group only for a
// direct application item. For other items the previous filter stays behind the hidden group, so
// code that needs the rows of all items must switch the filter off first.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataAfterScroll(TDataSet&) {
  const bool direta =
      !RxMemoryData->IsEmpty() && RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger() == 1;
  if (direta) {
    const double material =
        MaterialComoNumero(RxMemoryData->FieldByName("ProdutoPara")->AsString());
    TMemTable* d = RxMDistribuicaoCusto;
    d->SetFiltered(false);
    // The material is captured by value: the filter keeps testing this item's code until the next
    // scroll or post installs another.
    d->SetFilter([material](TDataSet& t) {
      return MaterialComoNumero(t.FieldByName("ProdutoPara")->AsString()) == material;
    });
    d->SetFiltered(true);
  }
  GBDistribuicao->SetVisible(direta);
}

// Proposes rows for one material only while it has none, so a refresh of the mapped lines does not
// double what the clerk already has.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::GeraDistribuicaoMaterial(const std::string& Material) {
  DistribuiMaterial(Material, false, true);
}

// Proposes rows for the whole note, and only when the table holds none at all. The filter goes off
// before that test, otherwise it could see an empty table when just the current material has no
// rows.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::GeraDistribuicaoAplicacaoDireta() {
  RxMDistribuicaoCusto->SetFiltered(false);
  if (!RxMDistribuicaoCusto->IsEmpty() || OrdensListadas().empty()) return;
  // Every direct application line gets its share, two lines of one
  // material twice, each from its own values.
  TMemTable* r = RxMemoryData;
  for (r->First(); !r->Eof(); r->Next())
    if (r->FieldByName("AplicacaoDireta")->AsInteger() == 1)
      DistribuiMaterial(r->FieldByName("ProdutoPara")->AsString(), ordemCompraDireta == 1, false);
}

// Splits the cost of the current line of RxMemoryData among the groups of the orders'
// requisitions, in proportion to each group's VALOR. The amounts come from the line under the
// cursor and not from a search by Material, so the caller must stand on the right line. With
// Existentes, a material that already has a row is left as it is.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::DistribuiMaterial(const std::string& Material,
                                                            bool Direta, bool Existentes) {
  const double material = MaterialComoNumero(Material);
  TMemTable* d = RxMDistribuicaoCusto;
  if (Existentes)
    for (d->First(); !d->Eof(); d->Next())
      if (MaterialComoNumero(d->FieldByName("ProdutoPara")->AsString()) == material) return;
  // The apportionment call takes only the material and the flag, so the listed orders are handed
  // over before it.
  ListaOrdensCompraXML(OrdensListadas());
  auto grupos = RateioOrdensCompraXML(material, Direta);
  TMemTable* r = RxMemoryData;
  // Each amount is rounded to cents on its own before the row's value is put together.
  auto parte = [&](double rateio, const char* campo) {
    return Arredonda(2, rateio * ValorOuZero(r->FieldByName(campo)->Value()));
  };
  double total = 0;
  for (grupos->First(); !grupos->Eof(); grupos->Next())
    total += ValorOuZero(grupos->FieldByName("VALOR")->Value());
  // Without a total there is no proportion to divide by, and no row is proposed.
  if (total == 0) return;
  for (grupos->First(); !grupos->Eof(); grupos->Next()) {
    const double rateio = ValorOuZero(grupos->FieldByName("VALOR")->Value()) / total;
    d->Append();
    // A refused code or a refused post takes the half-filled row out again and passes the
    // exception on. Rows already posted for earlier groups stay.
    try {
      d->FieldByName("id_item")->SetValue(r->FieldByName("id_item")->Value());
      d->FieldByName("CodigoAlmoxarifado")->SetValue(r->FieldByName("CodigoAlmoxarifado")->Value());
      d->FieldByName("ProdutoPara")->SetAsString(Material);
      const Variant empenho = grupos->FieldByName("CODIGO_EMPENHO")->Value();
      // Called for its check alone; the description shown comes from the group. A missing
      // commitment is looked up as account 0 and refused if there is no such account.
      DescricaoContaContabil(empenho.IsNull() ? "0" : empenho.AsString());
      d->FieldByName("CodigoContaContabil")->SetValue(Variant(ValorOuZero(empenho)));
      d->FieldByName("ContaContabil")
          ->SetAsString(grupos->FieldByName("DESCRICAO_EMPENHO")->AsString());
      const double objeto = ValorOuZero(grupos->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
      // The cost object is optional: null or zero leaves the code blank and skips the check.
      if (objeto > 0) {
        DescricaoObjetoCusto(FloatToStr(objeto));
        d->FieldByName("CodigoObjetoCusto")->SetAsString(FloatToStr(objeto));
      }
      d->FieldByName("ObjetoCusto")
          ->SetAsString(grupos->FieldByName("DESCRICAO_OBJETO")->AsString().substr(0, 19));
      // Groups of 300 and 100 give shares of 0.75 and 0.25. An item of 1000.00 with a discount of
      // 100.00 and freight of 40.00 then gives 750 - 75 + 30 = 705.00 and 250 - 25 + 10 = 235.00,
      // together the item's 940.00.
      d->FieldByName("Valor")->SetValue(
          Variant(parte(rateio, "ProdutoValor") - parte(rateio, "DescontoItem") +
                  parte(rateio, "DespesasAcessorias") + parte(rateio, "ValorFrete") +
                  parte(rateio, "ValorIPI") + parte(rateio, "VALOR_ICMS_ST_RETIDO")));
      d->Post();
    } catch (...) {
      d->Cancel();
      throw;
    }
    cxGrid5DBTableView1->SetFocusedColumn(
        cxGrid5DBTableView1->GetColumnByFieldName("CodigoContaContabil"));
  }
}

// The new row copies the current item's material, so the filter keeps it in view. It is posted
// with value zero and no account, a combination that the check before posting accepts.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::BIncluirDistribuicaoClick(TObject*) {
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty()) return;
  TMemTable* d = RxMDistribuicaoCusto;
  d->Append();
  d->FieldByName("Valor")->SetValue(Variant(0.0));
  d->FieldByName("id_item")->SetValue(r->FieldByName("id_item")->Value());
  d->FieldByName("ProdutoPara")->SetAsString(r->FieldByName("ProdutoPara")->AsString());
  d->FieldByName("CodigoAlmoxarifado")->SetValue(r->FieldByName("CodigoAlmoxarifado")->Value());
  d->Post();
  cxGrid5DBTableView1->SetFocusedColumn(
      cxGrid5DBTableView1->GetColumnByFieldName("CodigoContaContabil"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::BExcluirDistribuicaoClick(TObject*) {
  if (!RxMDistribuicaoCusto->IsEmpty()) RxMDistribuicaoCusto->Delete();
}

// The chosen account is checked before the row enters editing, so a refused or empty choice leaves
// the row untouched. The code is set on the field directly, hence the explicit call that fills in
// the description.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid5DBCodigoContaContabilPropertiesButtonClick(
    TObject*) {
  TMemTable* d = RxMDistribuicaoCusto;
  if (d->IsEmpty()) return;
  const std::string conta = PesquisaCodigo(8);
  if (conta.empty()) return;
  DescricaoContaContabil(conta);
  d->Edit();
  d->FieldByName("CodigoContaContabil")->SetAsString(conta);
  RxMDistribuicaoCustoCodigoContaContabilChange();
}

// Follows the same order as the account search: check first, then edit, then refresh the
// description.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject*) {
  TMemTable* d = RxMDistribuicaoCusto;
  if (d->IsEmpty()) return;
  const std::string objeto = PesquisaCodigo(9);
  if (objeto.empty()) return;
  DescricaoObjetoCusto(objeto);
  d->Edit();
  d->FieldByName("CodigoObjetoCusto")->SetAsString(objeto);
  RxMDistribuicaoCustoCodigoObjetoCustoChange();
}

// A blank code is accepted and has an empty description. Text that is not a number is looked up as
// -1, so it ends in the same refusal as an unknown account.
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3::DescricaoContaContabil(const std::string& Codigo) {
  if (Trim(Codigo).empty()) return {};
  // The company's own accounts and, for a branch, its head company's.
  const TContaContabil conta =
      ContaPorNumero(StrToFloatDef(Trim(Codigo), -1), ValorOuZero(Dados->codEmpresa));
  if (!conta.Existe) RecusaDistribuicao("Conta Contábil não existe!");
  return conta.Descricao;
}

// Accepts blank and refuses unknown codes as the account lookup does, but searches by code alone,
// without regard to the company.
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3::DescricaoObjetoCusto(const std::string& Codigo) {
  if (Trim(Codigo).empty()) return {};
  auto q = AbreQuery(kSqlDescricaoObjetoCusto,
                     {{"CODIGO_OBJETO_CUSTO", Variant(StrToFloatDef(Trim(Codigo), -1))}});
  if (q->IsEmpty()) RecusaDistribuicao("Objeto de Custo não existe!");
  return q->Fields(0)->AsString();
}

// The lookup comes before Edit so that a refusal does not open the row. A row already being edited
// or inserted keeps its state, and posting is left to the caller or the grid.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMDistribuicaoCustoCodigoContaContabilChange() {
  TMemTable* d = RxMDistribuicaoCusto;
  const std::string descricao =
      DescricaoContaContabil(d->FieldByName("CodigoContaContabil")->AsString());
  if (d->State() == dsBrowse) d->Edit();
  d->FieldByName("ContaContabil")->SetAsString(descricao);
}

// The description is cut to 19 characters, the same length DistribuiMaterial writes.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMDistribuicaoCustoCodigoObjetoCustoChange() {
  TMemTable* d = RxMDistribuicaoCusto;
  const std::string descricao =
      DescricaoObjetoCusto(d->FieldByName("CodigoObjetoCusto")->AsString());
  if (d->State() == dsBrowse) d->Edit();
  d->FieldByName("ObjetoCusto")->SetAsString(descricao.substr(0, 19));
}

// A row with value 0 and no account passes; value 0 with account 512 is refused and stays
// unposted. The rule also covers the rows DistribuiMaterial proposes, where the refusal cancels
// the row.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMDistribuicaoCustoBeforePost(TDataSet& d) {
  // A row may wait for its commitment with no value; a commitment charged
  // nothing is a row forgotten half way.
  if (ValorOuZero(d.FieldByName("Valor")->Value()) == 0 &&
      ValorOuZero(d.FieldByName("CodigoContaContabil")->Value()) > 0) {
    MessageDlg("É necessário informar o Valor! ", mtError, {mbOK});
    Abort();
  }
}

}  // namespace vorta
