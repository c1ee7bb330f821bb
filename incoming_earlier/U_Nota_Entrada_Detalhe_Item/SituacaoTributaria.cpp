// The earlier item form's tax routine: the item's ICMS, IPI and PIS/COFINS
// situations decide which tax edits are open and which values they make
// meaningless; the ICMS comes from the note's shares of its discount and
// expenses, and the IPI, PIS/COFINS and ISS bases and values follow when the
// caller asks. Also what a changed item value brings about: a tax value
// typed by hand goes back to the computation.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNegocio.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "incoming/SqlItemEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

using namespace tributos_item;

namespace {

// The column aliases are the names LeCodigos reads, so a change to one needs the same change in
// the other.
constexpr const char* kSqlSituacaoICMS = R"sql(
SELECT ST.CODIGO_TIPO_TRIBUTACAO TIPO_TRIBUTACAO_ICMS, ST.SUBSTITUICAO_TRIBUTARIA,
       ST.CODIGO_TIPO_REDUCAO TIPO_REDUCAO_ICMS, ST.DIFERIMENTO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA ST
 WHERE ST.CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO_ICMS
)sql";

constexpr const char* kSqlSituacaoIPI = R"sql(
SELECT CF.CODIGO_TIPO_TRIBUTACAO TIPO_TRIBUTACAO_IPI
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI CF
 WHERE CF.CODIGO_SITUACAO_IPI = :SITUACAO_IPI
)sql";

// A null INCIDE_CUSTO_MEDIO is read as 0.
constexpr const char* kSqlSituacaoPISCOFINS = R"sql(
SELECT STPC.CODIGO_TIPO_TRIBUTACAO, NVL(STPC.INCIDE_CUSTO_MEDIO,0) INCIDE_CUSTO_MEDIO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS STPC
 WHERE CODIGO_SITUACAO_PIS_COFINS = :SITUACAO_PIS_COFINS
)sql";

// One row of a situation table read as numbers; a code that is not there
// reads as 0 throughout.
struct Codigos {
  int tipoIcms = 0, substituicao = 0, reducao = 0, diferimento = 0;
  int tipoIpi = 0, tipoPisCofins = 0, incideCusto = 0;
};

int Inteiro(TDataSet* q, const char* campo) { return static_cast<int>(N(q, campo)); }

// Uses one query per table, so a code missing from one of them leaves the codes of the other two
// intact.
Codigos LeCodigos(const std::string& icms, const std::string& ipi, const std::string& pis) {
  Codigos c;
  auto qi = AbreQuery(kSqlSituacaoICMS, {{"SITUACAO_ICMS", Variant(icms)}});
  c.tipoIcms = Inteiro(qi.get(), "TIPO_TRIBUTACAO_ICMS");
  c.substituicao = Inteiro(qi.get(), "SUBSTITUICAO_TRIBUTARIA");
  c.reducao = Inteiro(qi.get(), "TIPO_REDUCAO_ICMS");
  c.diferimento = Inteiro(qi.get(), "DIFERIMENTO");
  auto qp = AbreQuery(kSqlSituacaoIPI, {{"SITUACAO_IPI", Variant(ipi)}});
  c.tipoIpi = Inteiro(qp.get(), "TIPO_TRIBUTACAO_IPI");
  auto qc = AbreQuery(kSqlSituacaoPISCOFINS, {{"SITUACAO_PIS_COFINS", Variant(pis)}});
  c.tipoPisCofins = Inteiro(qc.get(), "CODIGO_TIPO_TRIBUTACAO");
  c.incideCusto = Inteiro(qc.get(), "INCIDE_CUSTO_MEDIO");
  return c;
}

}  // namespace

// Opens or locks the tax edits by situation, then computes in a fixed order: ICMS first, because
// it yields the expense and discount shares that the IPI, PIS/COFINS and ISS bases need. The
// atualiza flags choose which bases and values are rewritten; the locking, and most of the zeroing
// of meaningless fields, happens whatever they say. The unnamed bool is ignored.
void TF_Nota_Entrada_Detalhe_Item::verifica_situacao(
    const std::string& situacao_icms, const std::string& situacao_ipi,
    const std::string& situacao_pis_cofins, bool, bool atualiza_base, bool atualiza_valor_imposto,
    bool atualiza_base_ipi, bool atualiza_valor_ipi, bool atualiza_base_pis_cofins,
    bool atualiza_base_iss, bool atualiza_valor_pis, bool atualiza_valor_cofins,
    bool atualiza_valor_iss) {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  if (!executaVerificaSituacao || !item || !item->Active()) return;
  if (T(nota, "SITUACAO") == "F") return;
  // The writes below need the item in edit state.
  if (!EmEdicao(item)) item->Edit();
  // Counts nested runs, which can arise when a field changed below calls back into this routine.
  // The scope exit lowers the count on exceptions too, so it cannot stay raised.
  ++profundidadeSituacao_;
  ScopeExit saida([this] { --profundidadeSituacao_; });

  // Both conditions are needed: the category marked as an ICMS transfer and situation 090. The
  // rate in aliq_New then survives the reset below. With aliq_New at 12, ICMS becomes 12 instead
  // of 0 when the tax type is not 1.
  const bool transferencia = N(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS") == 1 &&
                             T(item, "CODIGO_SITUACAO_TRIBUTARIA") == "090";
  const double aliquotaTransferencia = transferencia ? aliq_New : 0;

  const Codigos c = LeCodigos(situacao_icms, situacao_ipi, situacao_pis_cofins);

  // The rate difference is typed only for an operation from another state.
  TWinControl* baseDiferencial = FindComponent<TWinControl>("DBEditBASEDIFERENCIAL");
  TWinControl* diferencial = FindComponent<TWinControl>("DBEdit45");
  TWinControl* liberaBaseDiferencial = FindComponent<TWinControl>("CKLIBERABASEDIF");
  // An item without a CFOP keeps this false, so its rate-difference edits are locked.
  bool foraDoEstado = false;
  if (!T(item, "CODIGO_NATUREZA_OPERACAO").empty()) {
    auto natureza =
        AbreQuery(kSqlNaturezaItem, {{"CFOP", Variant(T(item, "CODIGO_NATUREZA_OPERACAO"))}});
    foraDoEstado = T(natureza.get(), "TIPO_NATUREZA") == "FE";
  }
  AbreTributo(DBEdit37, foraDoEstado);
  AbreTributo(baseDiferencial, foraDoEstado);
  // FindComponent gives null when the form has no such component, hence the test.
  if (liberaBaseDiferencial) liberaBaseDiferencial->SetEnabled(foraDoEstado);
  AbreTributo(diferencial, false);

  // Three cases: a type other than 1 locks DBEdit16 and resets both rate and reduction; type 1
  // with a reduction code opens it and keeps the typed reduction; type 1 without one locks it and
  // clears the reduction.
  if (c.tipoIcms != 1) {
    AbreTributo(DBEdit16, false);
    Define(item, "ICMS", Variant(aliquotaTransferencia));
    Define(item, "REDUCAO_ICMS", Variant(0));
  } else if (c.reducao != 0) {
    AbreTributo(DBEdit16, true);
  } else {
    AbreTributo(DBEdit16, false);
    Define(item, "REDUCAO_ICMS", Variant(0));
  }

  TWinControl* comCredito[] = {gbAproveitamentoCredito, DbEdtBaseCalculoAproveitamentoICMSST,
                               DbEdtAliquotaAproveitamentoICMSST,
                               DbEdtAliquotaRedAproveitamentoICMSST,
                               DbEdtValorAproveitamentoICMSST};
  // The value edit is left out of this list because it opens and locks by a different rule from
  // the base and rates.
  TWinControl* retidoSemValor[] = {DbEdtBaseCalculoSAproveitamentoICMSST,
                                   DbEdtAliquotaSAproveitamentoICMSST,
                                   DbEdtAliquotaRedSAproveitamentoICMSST};
  // The two substitution groups exclude each other. A situation with substitution opens the group
  // with credit and clears the retained fields; otherwise the group with credit is locked and
  // cleared, and the retained one opens according to its format.
  if (c.substituicao == 1) {
    for (TWinControl* e : comCredito) AbreTributo(e, true);
    for (TWinControl* e : {static_cast<TWinControl*>(gbSemAproveitamentoCredito),
                           static_cast<TWinControl*>(DBLCBFormatoICMSST),
                           static_cast<TWinControl*>(DbEdtValorSAproveitamentoICMSST)})
      AbreTributo(e, false);
    for (TWinControl* e : retidoSemValor) AbreTributo(e, false);
    Define(item, "FORMATO_ICMS_ST_RETIDO", Variant());
    for (const char* f :
         {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      Define(item, f, Variant(0));
  } else {
    for (TWinControl* e : comCredito) AbreTributo(e, false);
    for (const char* f : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
      Define(item, f, Variant(0));
    for (TWinControl* e : {static_cast<TWinControl*>(gbSemAproveitamentoCredito),
                           static_cast<TWinControl*>(DBLCBFormatoICMSST),
                           static_cast<TWinControl*>(DbEdtValorSAproveitamentoICMSST)})
      AbreTributo(e, true);
    // Formats 1 and 2 open the base and rates. Any other format, including null read as 0, locks
    // the value edit that the loop above has just opened, so this test has to come after that
    // loop.
    const double formato = N(item, "FORMATO_ICMS_ST_RETIDO");
    if (formato == 1 || formato == 2) {
      for (TWinControl* e : retidoSemValor) AbreTributo(e, true);
      // VALOR_ICMS_ST is cleared only when there is no retained value; otherwise it stays as it
      // is.
      if (N(item, "VALOR_ICMS_ST_RETIDO") == 0) Define(item, "VALOR_ICMS_ST", Variant(0));
    } else {
      for (TWinControl* e : retidoSemValor) AbreTributo(e, false);
      AbreTributo(DbEdtValorSAproveitamentoICMSST, false);
    }
  }

  HabilitaDiferimento(situacao_icms, edtIcmsDiferido, c.diferimento);

  // When the note's CREDITO_CIAP is not 0 the block is skipped and both shares stay 0. Goods of
  // 1000 with freight of 50 then give an IPI base of 1050.
  double despesas = 0, desconto = 0;
  if (N(nota, "CREDITO_CIAP") == 0) {
    // The note's discount is spread only while the note carries it itself.
    TDBEdit* descontoNota = detalhe_->DBEdit8;
    ParametrosICMSItemEntrada p;
    p.totalNota = N(nota, "TOTAL_PRODUTOS") + N(nota, "VALOR_SERVICO");
    p.descontoNota = descontoNota && descontoNota->Enabled() ? N(nota, "DESCONTOS") : 0;
    p.situacaoEspecial = transferencia ? 1 : 0;
    p.ignoraDesconto = cbNaoConsideraDesconto->Checked() ? 1 : 0;
    p.atualizaBase = atualiza_base;
    p.atualizaValor = atualiza_valor_imposto;
    p.tipoTributacao = c.tipoIcms;
    // Fills despesas and desconto, the item's shares used by the bases further down, and so must
    // run before them.
    AplicaICMSItemEntrada(*item, *nota, p, despesas, desconto);
    RecalculaDiferencialItem();
  }

  const bool semDesconto = cbNaoConsideraDesconto->Checked();
  const double mercadoria = N(item, "VALOR_MERCADORIA");
  const double frete = N(item, "VALOR_FRETE");
  // The item's tick spares the IPI and ISS bases from the discount. With goods 1000, expenses 30,
  // discount 100 and freight 50, the IPI base is 980, or 1080 when ticked.
  const double descontoNasBases = semDesconto ? 0 : desconto;
  // The base is written before the value because the value reads it back from the item: a base of
  // 980 at 10 percent gives 98. If only the value is asked for, the base already stored is used.
  if (c.tipoIpi == 1) {
    if (atualiza_base_ipi)
      Define(item, "BASE_CALCULO_IPI", Variant(mercadoria + despesas - descontoNasBases + frete));
    if (atualiza_valor_ipi)
      Define(item, "VALOR_IPI_NFE", Variant(N(item, "IPI") * N(item, "BASE_CALCULO_IPI") / 100));
  } else {
    // Without taxed IPI the rate is cleared but the base also takes in VALOR_IPI: in the example
    // above, a VALOR_IPI of 20 makes it 1000.
    Define(item, "IPI", Variant(0));
    if (atualiza_base_ipi)
      Define(item, "BASE_CALCULO_IPI",
             Variant(despesas + mercadoria - descontoNasBases + N(item, "VALOR_IPI") + frete));
    if (atualiza_valor_ipi) Define(item, "VALOR_IPI_NFE", Variant(0));
  }

  // The note's discount always leaves the PIS/COFINS bases.
  if (atualiza_base_pis_cofins && N(nota, "CATEGORIA_NOTA_COMPLEMENTO") == 0) {
    // Uses desconto itself and not descontoNasBases, so the example gives 980 whether or not the
    // item's box is ticked. Notes of a complement category keep the bases they have.
    const Variant base(despesas + mercadoria - desconto + frete);
    Define(item, "BASE_CALCULO_PIS", base);
    Define(item, "BASE_CALCULO_COFINS", base);
  }
  // Stands between the plain bases above and the values below, which read the bases back from the
  // item.
  if (N(item, "VALOR_ICMS_DESTACADO_NFE") > 0)
    AplicaExclusoesBasePisCofins(frete, desconto, despesas, mercadoria);

  // Only types 1 and 3 compute values. Any other type clears rates and values whatever the flags
  // say, but leaves the bases.
  if (c.tipoPisCofins == 1 || c.tipoPisCofins == 3) {
    if (atualiza_valor_pis)
      Define(item, "VALOR_PIS_NFE",
             Variant(N(item, "ALIQUOTA_PERCENTUAL_PIS") * N(item, "BASE_CALCULO_PIS") / 100));
    if (atualiza_valor_cofins) {
      // With no highlighted ICMS the COFINS base follows the PIS one, so a PIS base changed by
      // hand reaches both taxes. With highlighted ICMS the COFINS base stays its own.
      if (N(item, "VALOR_ICMS_DESTACADO_NFE") == 0)
        Define(item, "BASE_CALCULO_COFINS", item->FieldByName("BASE_CALCULO_PIS")->Value());
      Define(item, "VALOR_COFINS_NFE",
             Variant(N(item, "ALIQUOTA_PERCENTUAL_COFINS") * N(item, "BASE_CALCULO_COFINS") / 100));
    }
  } else {
    for (const char* f : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                          "VALOR_COFINS_NFE"})
      Define(item, f, Variant(0));
  }

  // Freight is not part of the ISS base: the same example gives 930, and at 5 percent a value of
  // 46.50.
  if (atualiza_base_iss)
    Define(item, "BASE_CALCULO_ISS", Variant(despesas + mercadoria - descontoNasBases));
  if (atualiza_valor_iss)
    Define(item, "VALOR_ISS", Variant(N(item, "ALIQUOTA_ISS") * N(item, "BASE_CALCULO_ISS") / 100));

  // The stock credits are marked again only when one of the three situations differs from the last
  // run. Copying new over old afterwards keeps a repeated run from touching the marks.
  if (sit_trib_Old != sit_trib_New || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new ||
      sitTribIPIOld != sitTribIPINew)
    marcaCreditosEstoque(c.tipoIcms, c.substituicao, c.tipoIpi, c.tipoPisCofins, c.incideCusto);
  sit_trib_Old = sit_trib_New;
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;
  sitTribIPIOld = sitTribIPINew;

  // Only the outermost run handles the pending highlighted ICMS, once the nested ones have
  // finished. The flag is cleared before the call so that a run started from inside it does not
  // repeat the work.
  if (profundidadeSituacao_ == 1 && destacadoPendente_) {
    destacadoPendente_ = false;
    AtualizaIcmsDestacado();
  }
}

// Opens the highlighted ICMS only on a note whose situation does not begin with C, F or R, and
// only for a tax type of 0 or more other than 1. A negative type therefore locks the edit, and
// type 2 on an open note unlocks it.
void TF_Nota_Entrada_Detalhe_Item::HabilitaIcmsDestacado(int tipo_tributacao) {
  const std::string situacao = T(Nota(), "SITUACAO").substr(0, 1);
  const bool encerrada = situacao == "C" || situacao == "F" || situacao == "R";
  const bool habilita = !encerrada && tipo_tributacao >= 0 && tipo_tributacao != 1;
  TDBEdit* e = Edt_ValorIcmsDestacadoNfe;
  e->SetEnabled(habilita);
  e->ReadOnly = !habilita;
  e->Color = habilita ? clWindow : clMenu;
  e->Font.Color = habilita ? clBlack : clWindowText;
}

bool TF_Nota_Entrada_Detalhe_Item::BuscaBaseICMS() {
  return BuscaBaseICMSNotaEntrada(MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

int TF_Nota_Entrada_Detalhe_Item::CategoriaCreditaICMS(const Variant& categoria) {
  return CategoriaCreditaICMSEntrada(categoria);
}

// Marks the changes made inside acao as coming from the form and not from the clerk. The earlier
// value is put back instead of false, so a nested call does not end the outer one's marking, and
// an exception restores it too.
void TF_Nota_Entrada_Detalhe_Item::PeloFormulario(const std::function<void()>& acao) {
  const bool antes = liberandoPeloFormulario_;
  liberandoPeloFormulario_ = true;
  ScopeExit volta([&] { liberandoPeloFormulario_ = antes; });
  acao();
}

// Unticking a box brings about its click, but a box already unticked has no change to report, so
// the handler is called directly. It receives the box as sender, which lets one handler serve all
// the releases.
void TF_Nota_Entrada_Detalhe_Item::ReiniciaLiberacao(TDBCheckBox* box) {
  PeloFormulario([&] {
    if (box->Checked())
      box->SetChecked(false);
    else
      chkLiberadoICMSClick(box);
  });
}

// The releases are reset before their ticks are read below. With mudou the boxes are thus unticked
// and the flags ask for the bases and values anew; without it, released ones are spared and the
// IPI, PIS/COFINS and ISS bases are not rewritten.
void TF_Nota_Entrada_Detalhe_Item::Atualiza(bool mudou) {
  if (mudou)
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS,
                           chkLiberadoPIS, chkLiberadoISS})
      ReiniciaLiberacao(b);
  TQuery* item = MainTable;
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, !chkLiberadaBaseICMS->Checked(),
                    !chkLiberadoICMS->Checked(), mudou, !chkLiberadoIPI->Checked(), mudou, mudou,
                    !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(),
                    !chkLiberadoISS->Checked());
}

// The narrower form of Atualiza: it resets only the ICMS and IPI releases and asks for no
// PIS/COFINS or ISS base or value, so typed values of those taxes stay released. The situation
// rules still run in full.
void TF_Nota_Entrada_Detalhe_Item::AtualizaIpi(bool mudou) {
  if (mudou)
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI})
      ReiniciaLiberacao(b);
  TQuery* item = MainTable;
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, !chkLiberadaBaseICMS->Checked(),
                    !chkLiberadoICMS->Checked(), mudou, !chkLiberadoIPI->Checked(), false, false,
                    false, false, false);
}

}  // namespace vorta
