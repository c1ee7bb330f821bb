// The "PIS/COFINS" page of the earlier item form: the credit base and type
// the CFOP allows, one CST for both taxes whose defaults the company's
// incidence chooses, the two bases and rates, and what a supplier's court
// injunction takes out of the bases. The values themselves come from the
// item's tax recomputation.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/RegrasPisCofinsItem.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Exceptions.h"

namespace vorta {

using namespace tributos_item;

namespace {

// Joins each credit base to the CFOPs it is linked with, so a base with no link row for the bound
// CFOP is not offered. The placeholder name has to match the parameter name that
// b_base_creditoClick passes along with the item's CFOP.
constexpr const char* kSqlPesquisaBaseCredito = R"sql(
SELECT /*PRG #1757*/ t.codigo_credito "Código", t.descricao "Descrição"
  FROM VORTA_FIS.BASE_CREDITO_PIS_COFINS t, VORTA_FIS.BASE_CREDITO_CFOP tc
 WHERE t.codigo_credito = tc.codigo_base_credito
   AND tc.codigo_natureza_operacao = :codigo_natureza_operacao
 ORDER BY t.codigo_credito
)sql";

constexpr const char* kSqlPesquisaTipoCredito = R"sql(
SELECT /*PRG #1757*/ t.codigo_credito "Código", t.descricao "Descrição"
  FROM VORTA_FIS.TIPO_CREDITO_PIS_COFINS t, VORTA_FIS.TIPO_CREDITO_CFOP tc
 WHERE t.codigo_credito = tc.codigo_tipo_credito
   AND tc.codigo_natureza_operacao = :codigo_natureza_operacao
 ORDER BY t.codigo_credito
)sql";

// Takes no parameter, unlike the two credit lists: the same CSTs are offered whatever the item's
// CFOP, limited to the rows whose operacao is 'E'.
constexpr const char* kSqlPesquisaSituacaoPisCofins = R"sql(
SELECT /*PRG #4489*/ cst.codigo_situacao_pis_cofins "Código", cst.descricao "Descrição"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS cst
 WHERE cst.operacao = 'E'
 ORDER BY cst.codigo_situacao_pis_cofins
)sql";

}  // namespace

// Creates only part of the page. DBEdit49, DBEdit50, DBEdit51, DBEdit53 and DBEdit54 are used here
// without being created, so they must exist before this runs. The switches are read inside the
// handlers, so they are needed only once the user starts leaving fields.
void TF_Nota_Entrada_Detalhe_Item::ConstroiPisCofins(TDataSource* ds) {
  using Tela = TF_Nota_Entrada_Detalhe_Item;
  auto botao = [this](const char* nome, const char* dica, TDBEdit* edit,
                      void (Tela::*clique)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, tsPISCOFINS, "", dica);
    // The handler keeps its own copies of the form pointer and the method pointer, because it runs
    // long after this builder and its local lambda are gone.
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    LigaF3(edit, b);
    return b;
  };
  b_base_credito =
      botao("b_base_credito", "Pesquisar Base de Crédito", DBEdit49, &Tela::b_base_creditoClick);
  b_tipo_credito =
      botao("b_tipo_credito", "Pesquisar Tipo de Crédito", DBEdit50, &Tela::b_tipo_creditoClick);
  b_sit_pis_cofins = botao("b_sit_pis_cofins", "Pesquisar Situação PIS/COFINS", DBEdit51,
                           &Tela::b_sit_pis_cofinsClick);
  DBText16 = TextoDB(this, "DBText16", tsPISCOFINS, ds, "DESCRICAO_SITUACAO_PIS_COFINS");
  auto campo = [&](const char* nome, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, tsPISCOFINS, ds, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  DBEdit52 = campo("DBEdit52", "BASE_CALCULO_PIS", "Base Cálculo PIS");
  Edt_BaseCalculoCofins =
      campo("Edt_BaseCalculoCofins", "BASE_CALCULO_COFINS", "Base Cálculo COFINS");
  DBEdit55 = campo("DBEdit55", "CREDITO_PRESUMIDO_PIS_COFINS", "Crédito Presumido");

  DBEdit49->OnExit = [this](TObject* s) { DBEdit49Exit(s); };
  DBEdit50->OnExit = [this](TObject* s) { DBEdit50Exit(s); };
  // Remembers the PIS code on entry, so that DBEdit51Exit can tell a real change from merely
  // passing through the field.
  DBEdit51->OnEnter = [this](TObject*) {
    sit_trib_pis_cofins_old = T(MainTable, "SITUACAO_TRIBUTARIA_PIS");
  };
  DBEdit51->OnExit = [this](TObject* s) { DBEdit51Exit(s); };

  // The bases and rates: a changed one takes back the values typed under
  // their switches, and every exit asks for the values again.
  DBEdit52->OnEnter = [this](TObject*) { base_pis_cofins_old = N(MainTable, "BASE_CALCULO_PIS"); };
  // A changed PIS base resets both switches, while a changed COFINS base resets only its own:
  // going from 1000 to 900 here reopens both taxes, but the same edit in Edt_BaseCalculoCofins
  // leaves chkLiberadoPIS alone. The reset has to come before RecalculaTributos, whose last two
  // arguments read the switches as they stand at that moment.
  DBEdit52->OnExit = [this](TObject*) {
    base_pis_cofins_new = N(MainTable, "BASE_CALCULO_PIS");
    if (base_pis_cofins_new != base_pis_cofins_old) {
      ReiniciaLiberacao(chkLiberadoPIS);
      ReiniciaLiberacao(chkLiberadoCOFINS);
    }
    RecalculaTributos(false, false, false, !chkLiberadoPIS->Checked(),
                      !chkLiberadoCOFINS->Checked());
  };
  Edt_BaseCalculoCofins->OnEnter = [this](TObject*) {
    Base_Calculo_Cofins_old = N(MainTable, "BASE_CALCULO_COFINS");
  };
  Edt_BaseCalculoCofins->OnExit = [this](TObject*) {
    Base_Calculo_Cofins_new = N(MainTable, "BASE_CALCULO_COFINS");
    if (Base_Calculo_Cofins_new != Base_Calculo_Cofins_old) ReiniciaLiberacao(chkLiberadoCOFINS);
    RecalculaTributos(false, false, false, !chkLiberadoPIS->Checked(),
                      !chkLiberadoCOFINS->Checked());
  };
  DBEdit53->OnEnter = [this](TObject*) { aliq_pis_old = N(MainTable, "ALIQUOTA_PERCENTUAL_PIS"); };
  // A rate concerns one tax, so the COFINS argument is a fixed false, and the COFINS rate's
  // handler mirrors this for PIS. Unlike the base handlers, the rate handlers also call
  // Valor_Unitario, after the recomputation.
  DBEdit53->OnExit = [this](TObject*) {
    aliq_pis_new = N(MainTable, "ALIQUOTA_PERCENTUAL_PIS");
    if (aliq_pis_new != aliq_pis_old) ReiniciaLiberacao(chkLiberadoPIS);
    RecalculaTributos(false, false, false, !chkLiberadoPIS->Checked(), false);
    Valor_Unitario(this);
  };
  DBEdit54->OnEnter = [this](TObject*) {
    aliq_cofins_old = N(MainTable, "ALIQUOTA_PERCENTUAL_COFINS");
  };
  DBEdit54->OnExit = [this](TObject*) {
    aliq_cofins_new = N(MainTable, "ALIQUOTA_PERCENTUAL_COFINS");
    if (aliq_cofins_new != aliq_cofins_old) ReiniciaLiberacao(chkLiberadoCOFINS);
    RecalculaTributos(false, false, false, false, !chkLiberadoCOFINS->Checked());
    Valor_Unitario(this);
  };
}

void TF_Nota_Entrada_Detalhe_Item::b_base_creditoClick(TObject*) {
  if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
  const Variant codigo = PesquisaGlobal2(
      kSqlPesquisaBaseCredito, 1, pgWordSearch, 1, 2,
      {{"codigo_natureza_operacao", MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()}});
  // A null code means nothing was chosen. Returning before Edit keeps a cancelled search from
  // putting the item into edit mode.
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "CODIGO_BASE_CREDITO", codigo);
  // Writing the column from code does not fire the edit's OnExit, so the handler is called
  // directly and a picked code passes the same check as a typed one.
  DBEdit49Exit(b_base_credito);
}

void TF_Nota_Entrada_Detalhe_Item::b_tipo_creditoClick(TObject*) {
  if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
  const Variant codigo = PesquisaGlobal2(
      kSqlPesquisaTipoCredito, 1, pgWordSearch, 1, 2,
      {{"codigo_natureza_operacao", MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()}});
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "CODIGO_TIPO_CREDITO", codigo);
  DBEdit50Exit(b_tipo_credito);
}

// The list's choice is the CST of both taxes; a typed code is PIS's alone.
void TF_Nota_Entrada_Detalhe_Item::b_sit_pis_cofinsClick(TObject*) {
  // Focus moves before the list opens so that the field's OnEnter stores the current code first.
  // If the new code were written before that, old and new would match in DBEdit51Exit, and the
  // switches would not be reset.
  if (DBEdit51->CanFocus()) DBEdit51->SetFocus();
  const Variant codigo = PesquisaGlobal2(kSqlPesquisaSituacaoPisCofins, 1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "SITUACAO_TRIBUTARIA_PIS", codigo);
  Define(MainTable, "SITUACAO_TRIBUTARIA_COFINS", codigo);
  DBEdit51Exit(b_sit_pis_cofins);
}

// An emptied field is accepted: its description is cleared and no check is made. A code refused
// for the item's CFOP returns the focus and raises the silent abort exception, which also stops
// whatever the caller meant to do next.
void TF_Nota_Entrada_Detalhe_Item::DBEdit49Exit(TObject*) {
  if (Trim(DBEdit49->Text()).empty()) {
    Define(MainTable, "DESCRICAO_BASE_CREDITO", Variant());
    return;
  }
  if (!ValidaBaseCreditoPISCOFINS(DBText14, N(MainTable, "CODIGO_NATUREZA_OPERACAO"),
                                  N(MainTable, "CODIGO_BASE_CREDITO"))) {
    if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit50Exit(TObject*) {
  if (Trim(DBEdit50->Text()).empty()) {
    Define(MainTable, "DESCRICAO_TIPO_CREDITO", Variant());
    return;
  }
  if (!ValidaTipoCreditoPISCOFINS(DBText15, N(MainTable, "CODIGO_NATUREZA_OPERACAO"),
                                  N(MainTable, "CODIGO_TIPO_CREDITO"))) {
    if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
    Abort();
  }
}

// Handles a typed or picked CST in a fixed order: reset the switches if the code changed,
// validate, apply the defaults, recompute. An empty code only clears the description and skips the
// recomputation. A refused code returns quietly here, where the two credit fields abort.
void TF_Nota_Entrada_Detalhe_Item::DBEdit51Exit(TObject*) {
  TQuery* item = MainTable;
  if (Trim(DBEdit51->Text()).empty()) {
    Define(item, "DESCRICAO_SITUACAO_PIS_COFINS", Variant());
    return;
  }
  sit_trib_pis_cofins_new = T(item, "SITUACAO_TRIBUTARIA_PIS");
  const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
  if (mudou) {
    ReiniciaLiberacao(chkLiberadoPIS);
    ReiniciaLiberacao(chkLiberadoCOFINS);
  }
  // The validation stands first in the condition, so it runs for every non-empty code, even when
  // Exterior() is true; in that case a refusal is ignored and the defaults are still applied.
  if (!ValidaSituacaoTributariaPISCOFINS(sit_trib_pis_cofins_new, false, DBEdit53, DBEdit56,
                                         DBEdit54, DBEdit57, chkLiberadoPIS, chkLiberadoCOFINS) &&
      !Exterior()) {
    // The page is brought to the front first, because a control on a hidden page cannot take the
    // focus.
    PageControl4->SetActivePage(tsPISCOFINS);
    if (DBEdit51->CanFocus()) DBEdit51->SetFocus();
    return;
  }
  bool credita = false;
  // credita counts only when this call returns true. The two credit boxes are then set from it and
  // locked; otherwise they keep both their state and their enabling.
  if (AplicaSituacaoPisCofinsItem(*item, Nota()->FieldByName("CODIGO_EMPRESA")->Value(),
                                  sit_trib_pis_cofins_new, mudou, credita)) {
    MarcaCredito(cbPis, credita);
    MarcaCredito(cbCofins, credita);
    cbPis->SetEnabled(false);
    cbCofins->SetEnabled(false);
  }
  // An unchanged code still recomputes each tax whose switch is off; the third argument tells the
  // recomputation whether the CST itself changed.
  RecalculaTributos(false, false, mudou, !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked());
}

// Reads the rate for the query it is given, not for MainTable, so a caller can ask about another
// item's dataset. The pointer is dereferenced unchecked and must not be null.
double TF_Nota_Entrada_Detalhe_Item::BuscaAliquotaPisCofins(TQuery* QueryItem, int Imposto) {
  return AliquotaPisCofinsItem(*QueryItem, Imposto);
}

int TF_Nota_Entrada_Detalhe_Item::LiminarExcluirIcmsBasePis(const Variant& codigo_fornecedor) {
  // The vorta:: qualifier is essential: inside the class the bare name finds this same method,
  // which would then call itself without end.
  return vorta::LiminarExcluirIcmsBasePis(codigo_fornecedor);
}

void TF_Nota_Entrada_Detalhe_Item::AplicaExclusoesBasePisCofins(double valor_frete,
                                                                double desconto_nota,
                                                                double despesas_acessorias,
                                                                double valor_mercadoria) {
  // The item is adjusted through MainTable, while the company and the supplier come from the
  // note's header, so the note must be on the right record when this is called.
  vorta::AplicaExclusoesBasePisCofins(*MainTable, Nota()->FieldByName("CODIGO_EMPRESA")->Value(),
                                      Nota()->FieldByName("CODIGO_FORNECEDOR")->Value(),
                                      valor_frete, desconto_nota, despesas_acessorias,
                                      valor_mercadoria);
}

}  // namespace vorta
