// The taxes of an item: the tax pages' edits and release boxes, and the one
// recomputation that turns the item's ICMS, IPI and PIS/COFINS situations
// into its bases, values and shares of the note's discount and expenses.
// Every tax or value change on the form ends here; a value whose release box
// is ticked was typed by the clerk and is left alone.
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNumeros.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "incoming/RegrasPisCofinsItem.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace item_entrada;

namespace {

// The aliases are the names LeSituacao reads, and null columns arrive as 0, which the callers
// treat as not taxed, not reduced and so on.
constexpr const char* kSqlSituacaoICMS = R"sql(
SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(CODIGO_TIPO_REDUCAO, 0) REDUCAO,
       NVL(SUBSTITUICAO_TRIBUTARIA, 0) SUBSTITUICAO, NVL(DIFERIMENTO, 0) DIFERIMENTO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

constexpr const char* kSqlSituacaoIPI = R"sql(
SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO
)sql";

// One situation serves both PIS and COFINS. INCIDE_CUSTO_MEDIO takes part in deciding whether the
// item earns the two credits.
constexpr const char* kSqlSituacaoPISCOFINS = R"sql(
SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
)sql";

// Runs `acao` as the form's own doing rather than the clerk's: the release
// boxes it ticks or unticks recompute nothing by themselves.
template <class Acao>
void PeloFormulario(bool& pelaTela, Acao acao) {
  // The earlier value is put back instead of false because calls nest: ReiniciaLiberacao sets the
  // flag, the click it fires may reach desmarca, and that sets it again. Resetting to false on the
  // inner exit would make the rest of the outer step look like the clerk's click. The guard also
  // restores it after an exception.
  const bool antes = pelaTela;
  pelaTela = true;
  ScopeExit volta([&] { pelaTela = antes; });
  acao();
}

// All zeros is a meaningful state: it stands for an empty or unknown code, and since kind 0 is not
// 1 the tax is then treated as not due.
struct Situacao {
  int tipo = 0, reducao = 0, substituicao = 0, diferimento = 0, incide = 0;
};

Situacao LeSituacao(const char* sql, const std::string& codigo) {
  Situacao s;
  // An empty code skips the query, and a code without a row returns the same zeros, so callers
  // need not tell the two apart.
  if (codigo.empty()) return s;
  auto q = AbreQuery(sql, {{"CODIGO", Variant(codigo)}});
  if (q->IsEmpty()) return s;
  s.tipo = static_cast<int>(Numero(q.get(), "TIPO"));
  s.reducao = static_cast<int>(Numero(q.get(), "REDUCAO"));
  s.substituicao = static_cast<int>(Numero(q.get(), "SUBSTITUICAO"));
  s.diferimento = static_cast<int>(Numero(q.get(), "DIFERIMENTO"));
  s.incide = static_cast<int>(Numero(q.get(), "INCIDE_CUSTO_MEDIO"));
  return s;
}

}  // namespace

// Builds the tax pages and ties the events without computing anything. All the release boxes share
// one click handler, which tells them apart by the sender.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaImpostos() {
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  auto campo = [&](const char* nome, TWinControl* pai, const char* titulo, const char* f) {
    Rotulo(this, std::string("lb") + nome, pai, titulo);
    return CampoDB(this, nome, pai, ds, f);
  };
  auto libera = [&](const char* nome, TWinControl* pai, const char* f,
                    const char* dica = "Alterar o valor do imposto") {
    auto* c = make<TDBCheckBox>(this, nome, pai);
    c->Caption = "Liberar";
    c->Hint = dica;
    // The texts match the 1 and 0 that chkLiberadoICMSClick writes to the same fields.
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->bind(ds, f);
    c->OnClick = [this](TObject* s) { chkLiberadoICMSClick(s); };
    return c;
  };
  cbNaoConsideraDesconto = make<TDBCheckBox>(this, "cbNaoConsideraDesconto", GroupBox1);
  cbNaoConsideraDesconto->Caption = "Não Considerar Desconto nos Impostos";
  cbNaoConsideraDesconto->ValueChecked = "1";
  cbNaoConsideraDesconto->ValueUnchecked = "0";
  cbNaoConsideraDesconto->bind(ds, "NAO_CONSIDERA_DESCONTO");
  cbNaoConsideraDesconto->OnClick = [this](TObject* s) { cbNaoConsideraDescontoClick(s); };
  DBEdit18 = campo("DBEdit18", GroupBox1, "CFOP", "CODIGO_NATUREZA_OPERACAO");
  DBTextDespesas = TextoDB(this, "DBTextDespesas", GroupBox1, ds, "DESPESAS_ACESSORIAS");
  Rotulo(this, "lbDBTextDescontoNota", GroupBox1, "Desconto Nota");
  DBTextDescontoNota = TextoDB(this, "DBTextDescontoNota", GroupBox1, ds, "DESCONTO_NOTA");

  DBEdit20 = campo("DBEdit20", tsICMS, "Situação Tributária", "CODIGO_SITUACAO_TRIBUTARIA");
  DBEdit4 = campo("DBEdit4", tsICMS, "Alíquota", "ICMS");
  // Keeps the rate as it was on entering the edit, before any typing. AplicaRegrasImpostoEntrada
  // fires this by hand before it stores a rule's rate.
  DBEdit4->OnEnter = [this](TObject*) { aliq_Old = Numero(MainTable, "ICMS"); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit16 = campo("DBEdit16", tsICMS, "% Redução", "REDUCAO_ICMS");
  DBEdit43 = campo("DBEdit43", tsICMS, "Base Cálculo", "BASE_CALCULO_ICMS");
  // The base has its own release box, apart from the one for the value: a typed base can stand
  // while the ICMS value is still computed from it.
  chkLiberadaBaseICMS = libera("chkLiberadaBaseICMS", tsICMS, "TRIBUTACAO_ALTERADA_MANUAL",
                               "Alterar o valor da base de cálculo");
  DBEdit44 = campo("DBEdit44", tsICMS, "Valor ICMS", "VALOR_ICMS_NFE");
  chkLiberadoICMS = libera("chkLiberadoICMS", tsICMS, "LIBERADO_VALOR_ICMS_NFE1");
  edtIcmsDiferido = campo("edtIcmsDiferido", tsICMS, "% Diferido", "ICMS_DIFERIDO");
  Edt_AliquotaDesoneracao =
      campo("Edt_AliquotaDesoneracao", tsICMS, "Alíq. Desoneração", "ALIQUOTA_DESONERACAO");
  Edt_ValorDesoneracao =
      campo("Edt_ValorDesoneracao", tsICMS, "Valor Desoneração", "VALOR_DESONERACAO");
  chkLiberadaValorDesoneracao =
      libera("chkLiberadaValorDesoneracao", tsICMS, "LIBERA_VALOR_DESONERACAO1",
             "Alterar o valor da Desoneração");
  Edt_AliquotaDesoneracao->OnEnter = [this](TObject*) {
    aliq_Desoneracao_Old = Numero(MainTable, "ALIQUOTA_DESONERACAO");
  };
  Edt_AliquotaDesoneracao->OnExit = [this](TObject* s) { Edt_AliquotaDesoneracaoExit(s); };

  DBEdit38 = campo("DBEdit38", tsIPI, "Situação Tributária", "SITUACAO_TRIBUTARIA_IPI");
  DBEdit5 = campo("DBEdit5", tsIPI, "Alíquota", "IPI");
  DBEdit5->OnEnter = [this](TObject*) { aliq_IPI_Old = Numero(MainTable, "IPI"); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  DBEdit47 = campo("DBEdit47", tsIPI, "Base Cálculo", "BASE_CALCULO_IPI");
  DBEdit48 = campo("DBEdit48", tsIPI, "Valor IPI", "VALOR_IPI_NFE");
  chkLiberadoIPI = libera("chkLiberadoIPI", tsIPI, "LIBERADO_VALOR_IPI_NFE1");

  // This one situation governs both PIS and COFINS; COFINS has its own rate, base, value and
  // release box, but no situation edit here.
  DBEdit51 = campo("DBEdit51", tsPISCOFINS, "Situação Tributária", "SITUACAO_TRIBUTARIA_PIS");
  DBEdit53 = campo("DBEdit53", tsPISCOFINS, "% PIS", "ALIQUOTA_PERCENTUAL_PIS");
  DBEdit52 = campo("DBEdit52", tsPISCOFINS, "Base PIS", "BASE_CALCULO_PIS");
  DBEdit56 = campo("DBEdit56", tsPISCOFINS, "Valor PIS", "VALOR_PIS_NFE");
  chkLiberadoPIS = libera("chkLiberadoPIS", tsPISCOFINS, "LIBERADO_VALOR_PIS_NFE1");
  DBEdit54 = campo("DBEdit54", tsPISCOFINS, "% COFINS", "ALIQUOTA_PERCENTUAL_COFINS");
  Edt_BaseCalculoCofins =
      campo("Edt_BaseCalculoCofins", tsPISCOFINS, "Base COFINS", "BASE_CALCULO_COFINS");
  DBEdit57 = campo("DBEdit57", tsPISCOFINS, "Valor COFINS", "VALOR_COFINS_NFE");
  chkLiberadoCOFINS = libera("chkLiberadoCOFINS", tsPISCOFINS, "LIBERADO_VALOR_COFINS_NFE1");

  DBEdit58 = campo("DBEdit58", tsISS, "Base Cálculo", "BASE_CALCULO_ISS");
  DBEdit59 = campo("DBEdit59", tsISS, "Alíquota", "ALIQUOTA_ISS");
  DBEdit60 = campo("DBEdit60", tsISS, "Valor ISS", "VALOR_ISS");
  chkLiberadoISS = libera("chkLiberadoISS", tsISS, "LIBERADO_VALOR_ISS1");
}

// The question is asked for the whole note, by its key, not for this item.
bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS() {
  return BuscaBaseICMSNotaEntrada(MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

// In each branch the box's state goes to its field, the matching edit is opened or locked, and,
// when the clerk unticked the box, the released figure is computed again. The branches that find
// nothing to release untick the box and return early, without the final check of the automatic
// mode.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(TObject* Sender) {
  auto* box = dynamic_cast<TDBCheckBox*>(Sender);
  TQuery* item = MainTable;
  // A bound box can also change while the item is merely being shown. Outside edit nothing may be
  // written, so the click is ignored.
  if (!box || !EmEdicao(item)) return;
  // Only the clerk's own click recomputes: a box reset by a field's exit,
  // or set by the show, leaves the recomputation to its caller.
  const bool porUsuario = !liberacaoPorCodigo_ && ActiveControl() == box;
  // Holds the state at the moment of the click. The validations receive the box and may change it,
  // so focus is decided by reading Checked again, and recomputation by this copy.
  const bool marcado = box->Checked();
  // The field may already hold the value through the box's own binding, so it is written only when
  // it differs.
  auto grava = [&](TDBCheckBox* b, const char* campo) {
    const Variant v(b->Checked() ? 1 : 0);
    if (item->FieldByName(campo)->Value() != v) Define(item, campo, v);
  };
  // A box that releases nothing unticks itself and keeps its edit locked.
  auto desmarca = [&](TDBCheckBox* b, TEditImposto* valor) {
    PeloFormulario(liberacaoPorCodigo_, [&] {
      if (b->Checked()) b->SetChecked(false);
    });
    LiberaCampo(valor, b);
  };
  // Opens the edit before the validation runs, so that the validation has the last word on whether
  // it stays open.
  auto solta = [](TEditImposto* valor) { valor->ReadOnly = false; };
  auto foca = [](TEditImposto* valor) {
    if (valor->CanFocus()) valor->SetFocus();
  };
  Recalculo r;
  // Ticking needs no recomputation, since the figure on screen stays until the clerk types
  // another. Unticking gives the figure back to the form, which must replace the typed one.
  auto recalculaSeDesmarcado = [&](auto ajusta) {
    if (!porUsuario || marcado) return;
    ajusta(r);
    Recalcula(r);
  };
  const std::string icms = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");

  if (box == chkLiberadaBaseICMS) {
    grava(box, "TRIBUTACAO_ALTERADA_MANUAL");
    LiberaCampo(DBEdit43, box);
    if (marcado) foca(DBEdit43);
    if (porUsuario) {
      // Fixing or freeing the base withdraws a typed ICMS value. The untick runs as the form's own
      // doing, so the nested click saves its flag but leaves the recomputation to the call below.
      PeloFormulario(liberacaoPorCodigo_, [&] {
        if (chkLiberadoICMS->Checked()) chkLiberadoICMS->SetChecked(false);
      });
      // The ICMS value is computed again either way, the bases only on unticking. After a tick the
      // base stays as it is for typing, and the value follows from it; after an untick the base
      // and the PIS/COFINS figures are renewed too.
      r.valorImposto = true;
      r.base = r.basePisCofins = r.valorPis = r.valorCofins = !marcado;
      Recalcula(r);
    }
  } else if (box == chkLiberadoICMS) {
    grava(box, "LIBERADO_VALOR_ICMS_NFE1");
    // Without a tax situation there is no ICMS value to release. If the box was ticked, unticking
    // it fires this handler again, and that nested pass writes 0 to the field.
    if (icms.empty()) {
      desmarca(box, DBEdit44);
      return;
    }
    solta(DBEdit44);
    ValidaSituacaoTributariaICMS(icms, false, DBEdit4,
                                 Numero(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS"), DBEdit44, box,
                                 Texto(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA"),
                                 Numero(Q_Categoria, "POSSUI_REGIME_ESPECIAL"));
    if (box->Checked()) foca(DBEdit44);
    recalculaSeDesmarcado([](Recalculo& x) { x.valorImposto = true; });
  } else if (box == chkLiberadoIPI) {
    grava(box, "LIBERADO_VALOR_IPI_NFE1");
    const std::string ipi = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
    if (ipi.empty()) {
      desmarca(box, DBEdit48);
      return;
    }
    solta(DBEdit48);
    ValidaSituacaoTributariaIPI(ipi, false, DBEdit5, DBEdit48, box);
    if (box->Checked()) foca(DBEdit48);
    recalculaSeDesmarcado([](Recalculo& x) { x.valorIpi = true; });
  } else if (box == chkLiberadoPIS || box == chkLiberadoCOFINS) {
    // One branch for the pair: whichever box was clicked, both are written.
    grava(chkLiberadoPIS, "LIBERADO_VALOR_PIS_NFE1");
    grava(chkLiberadoCOFINS, "LIBERADO_VALOR_COFINS_NFE1");
    // The pair shares one situation, so without it both boxes are unticked, whichever of them was
    // clicked.
    const std::string pis = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
    if (pis.empty()) {
      desmarca(chkLiberadoPIS, DBEdit56);
      desmarca(chkLiberadoCOFINS, DBEdit57);
      return;
    }
    solta(DBEdit56);
    solta(DBEdit57);
    ValidaSituacaoTributariaPISCOFINS(pis, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57,
                                      chkLiberadoPIS, chkLiberadoCOFINS);
    if (box->Checked()) foca(box == chkLiberadoPIS ? DBEdit56 : DBEdit57);
    const bool ehPis = box == chkLiberadoPIS;
    // Although both flags are written, only the figure of the clicked box is computed again; the
    // other may still be a typed value.
    recalculaSeDesmarcado([ehPis](Recalculo& x) {
      x.valorPis = ehPis;
      x.valorCofins = !ehPis;
    });
  } else if (box == chkLiberadoISS) {
    grava(box, "LIBERADO_VALOR_ISS1");
    // ISS has no situation code here. A base and a rate above zero are what make its value worth
    // releasing, so a rate of 0 unticks the box.
    if (Numero(item, "BASE_CALCULO_ISS") <= 0 || Numero(item, "ALIQUOTA_ISS") <= 0) {
      desmarca(box, DBEdit60);
      return;
    }
    solta(DBEdit60);
    LiberaValorISS(DBEdit58, DBEdit59, DBEdit60, box);
    if (box->Checked()) foca(DBEdit60);
    recalculaSeDesmarcado([](Recalculo& x) { x.valorIss = true; });
  } else if (box == chkLiberadaValorDesoneracao) {
    grava(box, "LIBERA_VALOR_DESONERACAO1");
    LiberaCampo(Edt_ValorDesoneracao, box);
    if (icms.empty()) {
      desmarca(box, Edt_ValorDesoneracao);
      return;
    }
    solta(Edt_ValorDesoneracao);
    if (marcado) foca(Edt_ValorDesoneracao);
    // Only the last argument is true, so bases and values stay as they are and just the relief is
    // asked for; verifica_situacao acts on that request only in a category with the special
    // regime.
    if (porUsuario && !marcado)
      verifica_situacao(icms, Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                        Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false,
                        false, false, false, false, false, true);
    // The relief value is typed only while its box is ticked.
    Edt_ValorDesoneracao->SetEnabled(box->Checked());
    LiberaCampo(Edt_ValorDesoneracao, box);
  } else {
    return;
  }
  // The automatic rules lock again whatever they fill.
  if (!aplicandoRegras_) VerificaImpostoEntradaAutomatico();
}

// Puts a box in the unticked state and makes sure its handler runs. A ticked box fires the handler
// by changing; an unticked one would not change, so the handler is called directly to write the
// flag and lock the edit. Neither way recomputes.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReiniciaLiberacao(TDBCheckBox* box) {
  PeloFormulario(liberacaoPorCodigo_, [&] {
    if (box->Checked())
      box->SetChecked(false);
    else
      chkLiberadoICMSClick(box);
  });
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReiniciaSeisLiberacoes() {
  // The relief box is not among the six, so a released relief value survives this reset.
  for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                         chkLiberadoPIS, chkLiberadoISS})
    ReiniciaLiberacao(b);
}

// Passes on which figures may be replaced: a ticked release box keeps its own figure, and the IPI,
// PIS/COFINS and ISS bases are renewed only when alterou is true. For example, with the IPI box
// ticked and alterou true, the IPI base is computed again while its typed value stays. The
// arguments are positional booleans, so their order must match verifica_situacao.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaImpostos(bool alterou) {
  verifica_situacao(
      Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
      Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, !chkLiberadaBaseICMS->Checked(),
      !chkLiberadoICMS->Checked(), alterou, !chkLiberadoIPI->Checked(), alterou, alterou,
      !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), !chkLiberadoISS->Checked(), false);
  // The cost the clerk sees nets the credits just computed, the PIS and
  // COFINS of the new figures among them, as the save will.
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(TObject*) {
  // Loading an item can change the bound box before the form is on screen, and that must not
  // recompute a stored item.
  if (!Visible()) return;
  // The discount option affects several figures at once, so typed values are given up first. The
  // call that follows passes true for the bases and values, the relief excepted, and would
  // otherwise overwrite figures still marked as released.
  if (EmEdicao(MainTable)) ReiniciaSeisLiberacoes();
  if (EmEdicao(MainTable))
    verifica_situacao(Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"),
                      Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
                      Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), true, true, true, true, true,
                      true, true, true, true, true, false);
}

// Sets the item's credits from the kinds of its situations. It runs when one of the three
// situations has changed, not on each recomputation.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaCreditosSituacao(int tipoICMS, int substituicao,
                                                                 int tipoIPI, int tipoPISCOFINS,
                                                                 int incideCustoMedio) {
  // Under automatic taxes the credits come from the rules, and deriving them here would overwrite
  // those.
  if (!vImpostoEntradaAutomatico) {
    TQuery* item = MainTable;
    auto credito = [&](const char* f, bool marca) { Define(item, f, Variant(marca ? 1 : 0)); };
    credito("CREDITA_ICMS", tipoICMS == 1);
    credito("CREDITA_ICMS_ST", substituicao == 1);
    credito("CREDITA_IPI", tipoIPI == 1);
    // Both conditions are needed: kind 1 with INCIDE_CUSTO_MEDIO 0 gives no credit. Kind 3 gives
    // none either, although verifica_situacao does compute PIS and COFINS values for it.
    credito("CREDITA_PIS", tipoPISCOFINS == 1 && incideCustoMedio == 1);
    credito("CREDITA_COFINS", tipoPISCOFINS == 1 && incideCustoMedio == 1);
    // Comes after the five flags because the unit cost nets the credits they switch on.
    Valor_Unitario(this);
  }
  sit_trib_Old = sit_trib_New;
}

// Computes in a fixed order, as later figures read earlier ones: ICMS first, which also yields the
// shares of expenses and discount, then IPI, PIS/COFINS, ISS, the credits and last the relief.
// Each flag allows one figure to be replaced; a figure whose flag is false is generally read as it
// stands. The fourth parameter has no name and no effect.
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(
    const std::string& situacao_icms, const std::string& situacao_ipi,
    const std::string& situacao_pis_cofins, bool, bool atualiza_base, bool atualiza_valor_imposto,
    bool atualiza_base_ipi, bool atualiza_valor_ipi, bool atualiza_base_pis_cofins,
    bool atualiza_base_iss, bool atualiza_valor_pis, bool atualiza_valor_cofins,
    bool atualiza_valor_iss, bool atualiza_valor_desoneracao) {
  // While this switch is off, calls do nothing, so several fields can be changed without a
  // recomputation after each.
  if (!executaVerificaSituacao) return;
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  // A note in situation F keeps its figures. The test comes before Edit, so such an item is not
  // even put into edit.
  if (Texto(nota, "SITUACAO") == "F") return;
  if (!EmEdicao(item)) item->Edit();

  // Situation 090 in a transfer or special-regime category keeps its ICMS rate, though the code
  // below zeroes the rate of kinds other than 1. With aliq_New at 12, such an item keeps 12 where
  // another would get 0.
  const bool guarda = (Numero(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS") == 1 ||
                       Numero(Q_Categoria, "POSSUI_REGIME_ESPECIAL") == 1) &&
                      Texto(item, "CODIGO_SITUACAO_TRIBUTARIA") == "090";
  const double aliquotaGuardada = guarda ? aliq_New : 0;

  const Situacao icms = LeSituacao(kSqlSituacaoICMS, situacao_icms);
  const Situacao ipi = LeSituacao(kSqlSituacaoIPI, situacao_ipi);
  const Situacao pis = LeSituacao(kSqlSituacaoPISCOFINS, situacao_pis_cofins);
  // These members keep the situation's traits after the call ends; the locals do not outlive it.
  V_Codigo_TipoTributacao = icms.tipo;
  V_Diferimento = icms.diferimento;
  V_CodigoTipoReducao = icms.reducao;
  V_CodigoSituacaoTributaria = situacao_icms;

  // Under automatic taxes the rate and the reduction came from a rule and the edit's state was set
  // with them, so this step is for manual taxes only.
  if (!vImpostoEntradaAutomatico) {
    if (icms.tipo != 1) {
      DBEdit16->SetEnabled(false);
      Define(item, "ICMS", Variant(aliquotaGuardada));
      Define(item, "REDUCAO_ICMS", Variant(0));
    } else if (icms.reducao != 0) {
      // A reduction can be typed only for a taxed situation that has a reduction kind. In the
      // other cases the edit is closed and the percentage returns to 0, so no old reduction
      // lingers.
      DBEdit16->SetEnabled(true);
    } else {
      DBEdit16->SetEnabled(false);
      Define(item, "REDUCAO_ICMS", Variant(0));
    }
  }
  HabilitaDiferencialPorCfop();
  HabilitaIcmsSt(icms.substituicao);
  HabilitaDiferimento(situacao_icms, edtIcmsDiferido, icms.diferimento);

  double despesas = 0, desconto = 0;
  // With CREDITO_CIAP set the ICMS step is skipped and both shares stay 0, so the bases below
  // start from the goods value alone.
  if (Numero(nota, "CREDITO_CIAP") == 0) {
    TDBEdit* descontoNota = detalhe_->DBEdit8;
    ParametrosICMSItemEntrada p;
    // With products of 1000, accessory expenses of 50 and services of 200, the total passed on is
    // 1150.
    p.totalNota = Numero(nota, "TOTAL_PRODUTOS") - Numero(nota, "DESPESAS_ACESSORIAS") +
                  Numero(nota, "VALOR_SERVICO");
    // The note's discount counts only while its edit on the detail form is enabled; otherwise 0 is
    // shared out.
    p.descontoNota = descontoNota && descontoNota->Enabled() ? Numero(nota, "DESCONTOS") : 0;
    p.situacaoEspecial = guarda ? 1 : 0;
    p.ignoraDesconto = cbNaoConsideraDesconto->Checked() ? 1 : 0;
    p.atualizaBase = atualiza_base;
    p.atualizaValor = atualiza_valor_imposto;
    p.tipoTributacao = icms.tipo;
    // The two last arguments receive the item's shares of expenses and discount, on which the IPI,
    // PIS/COFINS and ISS bases depend. This call must therefore stay ahead of them.
    AplicaICMSItemEntrada(*item, *nota, p, despesas, desconto);
    RecalculaDifal();
  }

  // Bases and values are kept in cents, as the database stores them: a
  // rate applied to a base, or a sum of shares, has more decimals than that.
  auto centavos = [](double v) { return Variant(ArredondaBanco(2, v)); };
  const bool semDesconto = cbNaoConsideraDesconto->Checked();
  const double mercadoria = Numero(item, "VALOR_MERCADORIA");
  const double frete = Numero(item, "VALOR_FRETE");
  // With goods of 1000, expenses of 50 and a discount of 30 this gives 1020, or 1050 when the
  // clerk chose to leave the discount out of the taxes.
  const double liquido = mercadoria + despesas - (semDesconto ? 0 : desconto);
  if (ipi.tipo == 1) {
    // Freight of 20 brings the 1020 above to a base of 1040, and a rate of 10 then gives 104.00.
    // The value is worked out from the base in the item, so a base that was not renewed is still
    // respected.
    if (atualiza_base_ipi) Define(item, "BASE_CALCULO_IPI", centavos(liquido + frete));
    if (atualiza_valor_ipi)
      Define(item, "VALOR_IPI_NFE",
             centavos(Numero(item, "IPI") * Numero(item, "BASE_CALCULO_IPI") / 100));
  } else {
    // Kinds other than 1 lose their rate and their value but still get a base, here with VALOR_IPI
    // added to it.
    Define(item, "IPI", Variant(0));
    if (atualiza_base_ipi)
      Define(item, "BASE_CALCULO_IPI", centavos(liquido + Numero(item, "VALOR_IPI") + frete));
    if (atualiza_valor_ipi) Define(item, "VALOR_IPI_NFE", Variant(0));
  }

  // The discount share always leaves the PIS/COFINS base.
  const double basePisCofins = mercadoria + despesas - desconto + frete;
  // A supplementary note keeps the base it has. For other notes the figures above give 1000 + 50 -
  // 30 + 20 = 1040, even when the discount is ignored for the other taxes.
  if (atualiza_base_pis_cofins && Numero(nota, "CATEGORIA_NOTA_COMPLEMENTO") == 0) {
    Define(item, "BASE_CALCULO_PIS", centavos(basePisCofins));
    Define(item, "BASE_CALCULO_COFINS", centavos(basePisCofins));
  }
  const double icmsDestacado = Numero(item, "VALOR_ICMS_DESTACADO_NFE");
  // Runs after the bases are written, since the exclusions are applied to the item itself, and
  // before the values, which must be computed on the reduced bases.
  if (icmsDestacado > 0)
    AplicaExclusoesBasePisCofins(*item, nota->FieldByName("CODIGO_EMPRESA")->Value(),
                                 nota->FieldByName("CODIGO_FORNECEDOR")->Value(), frete, desconto,
                                 despesas, mercadoria);
  if (pis.tipo == 1 || pis.tipo == 3) {
    if (atualiza_valor_pis)
      Define(item, "VALOR_PIS_NFE",
             centavos(Numero(item, "ALIQUOTA_PERCENTUAL_PIS") * Numero(item, "BASE_CALCULO_PIS") /
                      100));
    if (atualiza_valor_cofins) {
      // Without highlighted ICMS the two taxes share one base, so a PIS base that was typed also
      // governs COFINS. With highlighted ICMS the COFINS base stands on its own.
      if (icmsDestacado == 0)
        Define(item, "BASE_CALCULO_COFINS", item->FieldByName("BASE_CALCULO_PIS")->Value());
      Define(item, "VALOR_COFINS_NFE",
             centavos(Numero(item, "ALIQUOTA_PERCENTUAL_COFINS") *
                      Numero(item, "BASE_CALCULO_COFINS") / 100));
    }
  } else {
    // Rates and values are zeroed whatever the flags say; the bases stay in the item.
    for (const char* f : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                          "VALOR_COFINS_NFE"})
      Define(item, f, Variant(0));
  }
  // Freight is left out of the ISS base, so the figures used above give 1020, and a rate of 5
  // makes 51.00.
  if (atualiza_base_iss)
    Define(item, "BASE_CALCULO_ISS",
           centavos(mercadoria + despesas - (semDesconto ? 0 : desconto)));
  if (atualiza_valor_iss)
    Define(item, "VALOR_ISS",
           centavos(Numero(item, "ALIQUOTA_ISS") * Numero(item, "BASE_CALCULO_ISS") / 100));

  sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  sit_trib_pis_cofins_new = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  // The credits are derived again only when a situation differs from the one last seen. Doing so
  // each time would undo a credit box the clerk had changed by hand.
  if (sit_trib_Old != sit_trib_New || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new ||
      sitTribIPIOld != sitTribIPINew)
    AtualizaCreditosSituacao(icms.tipo, icms.substituicao, ipi.tipo, pis.tipo, pis.incide);
  // Remembered after the comparison, so that the next call measures change from this point.
  sit_trib_Old = sit_trib_New;
  sitTribIPIOld = sitTribIPINew;
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;

  // Comes last because it replaces the ICMS value written by the earlier step with the one that
  // goes together with the relief.
  if (atualiza_valor_desoneracao && Numero(Q_Categoria, "POSSUI_REGIME_ESPECIAL") == 1) {
    V_Valor_ICMS = 0;
    V_Valor_Desonerado = 0;
    // A positive relief rate yields both the ICMS value and the relief from the same base. With
    // the rate back at 0, a relief value still in the item is cleared and the ICMS value is left
    // alone.
    if (Numero(item, "ALIQUOTA_DESONERACAO") > 0) {
      CalculaICMSDesonerado(V_Valor_ICMS, V_Valor_Desonerado, Numero(item, "BASE_CALCULO_ICMS"),
                            Numero(item, "ICMS"), Numero(item, "ALIQUOTA_DESONERACAO"));
      Define(item, "VALOR_ICMS_NFE", Variant(V_Valor_ICMS));
      Define(item, "VALOR_DESONERACAO", Variant(V_Valor_Desonerado));
    } else if (Numero(item, "VALOR_DESONERACAO") > 0) {
      Define(item, "VALOR_DESONERACAO", Variant(0));
    }
  }
}

}  // namespace vorta
