// Relieved ICMS of an item: the tax a benefit waives. The relief rate gives
// the relieved value, the NF-e's relief motive (7 SUFRAMA, 8 public body, 9
// other) and, for benefits, the EFD adjustment code, by the plant's billing
// method, the counterpart's SUFRAMA and public-body status and the item's
// ICMS tax type.
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// Says whether the company demands a fiscal benefit for ICMS; null counts as 0. It opens the
// relief fields and is also the first condition for a benefit in the calculation.
constexpr const char* kSqlExigeBeneficio = R"sql(
SELECT NVL(E.EXIGE_BENEFICIO_FISCAL_ICMS, 0) EXIGE FROM VORTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Just the presence of a row matters to the calculation, which does not read the benefit's code.
constexpr const char* kSqlBeneficio = R"sql(
SELECT B.CODIGO_BENEFICIO
  FROM VORTA_FIS.EMPRESA_BENEFICIO_ICMS B
 WHERE B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND B.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

// Several codes may fit the state and the entry category. The caller reads the first row, so the
// ordering makes that the lowest code each time.
constexpr const char* kSqlAjusteEfd = R"sql(
SELECT A.CODIGO_AJUSTE, A.ID_HISTORICO_ICMS
  FROM VORTA_MAT.CATEGORIA_AJUSTES_EFD A
 WHERE A.UF = :UF
   AND A.FINALIDADE = 'ID'
   AND A.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
 ORDER BY A.CODIGO_AJUSTE
)sql";

// The counterpart's SUFRAMA registration: a customer's, for the notes that
// carry one.
constexpr const char* kSqlSuframa = R"sql(
SELECT C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA, NVL(C.ORGAO_PUBLICO, 0) ORGAO_PUBLICO
  FROM VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

}  // namespace

// Decides whether relief can be typed. A special regime of 1 opens the rate and the release box.
// Where the bulletin setting is on, an existing relief motive or a company that demands a benefit
// opens them too. The value field follows the release box alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaCamposDesoneracao(TDBEdit* aliquota, TDBEdit* valor,
                                                                  TDBCheckBox* libera,
                                                                  double regimeEspecial) {
  TQuery* nota = Nota();
  const bool motivo = !Texto(MainTable, "MOTIVO_DESONERACAO_ICMS").empty();
  const bool boletim = detalhe_->solicita_boletim_ocorrencia == 1;
  bool aberta = regimeEspecial == 1;
  if (boletim) {
    auto exige = AbreQuery(kSqlExigeBeneficio,
                           {{"CODIGO_EMPRESA", nota->FieldByName("CODIGO_EMPRESA")->Value()}});
    if (motivo || Numero(exige.get(), "EXIGE") == 1) aberta = true;
  }
  Habilita(aliquota, aberta);
  Habilita(valor, libera->Checked());
  libera->SetEnabled(aberta);
  // Typed relief is wiped just when nothing supports it: no bulletin setting, no motive and a
  // regime of exactly 0. A row that is not being edited is left alone, so viewing an item does not
  // change it.
  if (!boletim && !motivo && regimeEspecial == 0 && EmEdicao(MainTable)) {
    Define(MainTable, "ALIQUOTA_DESONERACAO", Variant(0));
    Define(MainTable, "VALOR_DESONERACAO", Variant(0));
    Define(MainTable, "LIBERA_VALOR_DESONERACAO1", Variant(0));
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoExit(TObject*) {
  TQuery* item = MainTable;
  aliq_Desoneracao_New = Numero(item, "ALIQUOTA_DESONERACAO");
  const bool mudou = aliq_Desoneracao_New != aliq_Desoneracao_Old;
  // Handled before the call below, which reads this box to decide on its last argument.
  if (mudou) ReiniciaLiberacao(chkLiberadaValorDesoneracao);
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"),
                    Texto(item, "SITUACAO_TRIBUTARIA_IPI"), Texto(item, "SITUACAO_TRIBUTARIA_PIS"),
                    false, false, false, false, false, false, false, false, false, false,
                    !chkLiberadaValorDesoneracao->Checked());
  // An unchanged rate does not reach this, so passing through the field leaves the relieved value
  // as this calculation last found it.
  if (mudou) CalculaValorDesoneracao();
}

// Ends in one of three ways: it writes a relieved value with its motive, clears the relief, or
// leaves the row untouched. The billing method is looked at first, then the counterpart, then the
// benefit, and last the tax type.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaValorDesoneracao() {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  if (!EmEdicao(item)) item->Edit();
  const double A = Numero(item, "ALIQUOTA_DESONERACAO");
  const double B = Numero(item, "BASE_CALCULO_ICMS");
  const double VM = Numero(item, "VALOR_MERCADORIA");
  const double RED = Numero(item, "REDUCAO_ICMS");
  // These three come from the form and not from the row, so they must already match the item's
  // current tax situation.
  const int T = V_Codigo_TipoTributacao;
  const int D = V_Diferimento;
  const int RT = V_CodigoTipoReducao;
  const int S = static_cast<int>(Numero(item, "POSSUI_RESOLUCAO_ICMS_SEFAZ"));
  const Variant empresa = nota->FieldByName("CODIGO_EMPRESA")->Value();

  std::string ajuste = Texto(item, "COD_AJUSTE_ICMS_DESONERADO");
  // A code already in the item is kept; the table is asked just when there is none.
  if (ajuste.empty()) {
    auto q =
        AbreQuery(kSqlAjusteEfd, {{"UF", nota->FieldByName("UF_EMPRESA")->Value()},
                                  {"SEQUENCIAL_CATEGORIA_ENTRADA",
                                   nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    ajuste = Texto(q.get(), "CODIGO_AJUSTE");
  }
  auto exige = AbreQuery(kSqlExigeBeneficio, {{"CODIGO_EMPRESA", empresa}});
  // Three conditions must hold: the company demands a benefit, the rate is above 0, and a benefit
  // is registered for this tax situation. The last query is skipped when either of the first two
  // fails.
  const bool beneficio =
      Numero(exige.get(), "EXIGE") == 1 && A > 0 &&
      !AbreQuery(kSqlBeneficio,
                 {{"CODIGO_EMPRESA", empresa},
                  {"CODIGO_SITUACAO_TRIBUTARIA", Variant(V_CodigoSituacaoTributaria)}})
           ->IsEmpty();

  // The value is read back from the row before it is tested, so an amount that ends as 0 there
  // receives no motive or code. With `comCodigo`, an empty code is stored as null.
  auto escreve = [&](double valor, int motivo, bool comCodigo) {
    Define(item, "VALOR_DESONERACAO", Variant(valor));
    if (Numero(item, "VALOR_DESONERACAO") > 0) {
      Define(item, "MOTIVO_DESONERACAO_ICMS", Variant(motivo));
      if (comCodigo)
        Define(item, "COD_AJUSTE_ICMS_DESONERADO", ajuste.empty() ? Variant() : Variant(ajuste));
    }
  };
  // Motive and code go together with the value. A row whose value is already 0 is not touched.
  auto limpa = [&] {
    if (Numero(item, "VALOR_DESONERACAO") > 0) {
      Define(item, "VALOR_DESONERACAO", Variant(0));
      Define(item, "MOTIVO_DESONERACAO_ICMS", Variant());
      Define(item, "COD_AJUSTE_ICMS_DESONERADO", Variant());
    }
  };
  // Applied straight to the ICMS base: 7% of 1000 is 70.
  const double simples = A / 100 * B;
  // The grossed-up formulas divide by what the benefit leaves: a relief of
  // 100% or more leaves nothing to divide by.
  auto bruto = [&](bool comReducao) {
    if (A >= 100)
      Recusa("A alíquota de desoneração deve ser menor que 100%! Por favor verifique!", mtError,
             Edt_AliquotaDesoneracao);
    // The goods value is taken as already net of the relief. Without reduction, goods of 900 at
    // 10% were 1000 before it, so the relief is 100. With a reduction of 40, goods of 800 at 20%
    // give 0.88 * 800 / 0.8 - 800 = 80.
    return comReducao ? (1 - A / 100 * (1 - RED / 100)) * VM / (1 - A / 100) - VM
                      : VM / (1 - A / 100) * (A / 100);
  };

  const Variant metodo = ValorConfiguracao("CALCULO_FATURAMENTO");
  const std::string F = metodo.IsNull() ? std::string() : Trim(metodo.AsString());
  // These methods look at the counterpart before the benefit, so a SUFRAMA customer or public body
  // gets relief even without a registered benefit.
  if (F == "METODO_M" || F == "METODO_H") {
    std::string suframa;
    double validade = 0, orgaoPublico = Numero(nota, "ORGAO_PUBLICO");
    if (!nota->FieldByName("CODIGO_CLIENTE")->IsNull()) {
      auto c = AbreQuery(kSqlSuframa,
                         {{"CODIGO_CLIENTE", nota->FieldByName("CODIGO_CLIENTE")->Value()}});
      suframa = Texto(c.get(), "SUFRAMA");
      validade = Data(c.get(), "DATA_VALIDADE_SUFRAMA");
      // The customer's record overrides the note's public-body flag, but just when the record
      // exists.
      if (!c->IsEmpty()) orgaoPublico = Numero(c.get(), "ORGAO_PUBLICO");
    }
    // A registration still counts when the entry date equals its expiry date.
    const bool suframaValido = !suframa.empty() && !(Data(nota, "DATA_ENTRADA") > validade);
    if (suframaValido || orgaoPublico == 1) {
      // Motive 8 goes to a public body without a SUFRAMA registration; one that has a registration
      // is written as 7.
      escreve(simples, orgaoPublico == 1 && suframa.empty() ? 8 : 7, false);
      return;
    }
  } else if (F == "METODO_O" || F == "METODO_P") {
    std::string suframa;
    if (!nota->FieldByName("CODIGO_CLIENTE")->IsNull()) {
      auto c = AbreQuery(kSqlSuframa,
                         {{"CODIGO_CLIENTE", nota->FieldByName("CODIGO_CLIENTE")->Value()}});
      suframa = Texto(c.get(), "SUFRAMA");
    }
    // For these two methods a registration on file ends the calculation whatever its expiry date,
    // and the relief in the row stays as it is.
    if (!suframa.empty()) return;
  } else if (F != "METODO_E") {
    // An unset or unknown method changes nothing, not even a relief value already in the row.
    return;
  }

  if (!beneficio) {
    limpa();
    return;
  }
  // Under METODO_M, an item without the resolution takes the simple formula with motive 9, and one
  // with it goes on to the grossed-up formulas. The other methods go on just when the resolution
  // flag is 1, so METODO_H with 0 stops here and leaves the row alone.
  const bool semResolucaoM = F == "METODO_M" && S == 0;
  if (!semResolucaoM && S != 1 && F != "METODO_M") return;
  if (semResolucaoM) {
    escreve(simples, 9, false);
    return;
  }
  if (T == 1) {
    // For tax type 1, deferment is looked at before reduction. D = 1 uses the plain gross-up
    // whatever RT is; D = 0 with RT = 2 and a reduction of 40 uses the reduced one. D = 0 with RT
    // = 0 clears the relief, and so does a reduction of 0.
    if (D != 0 || RT < 1) {
      if (D != 1)
        limpa();
      else
        escreve(bruto(false), 9, true);
    } else if (RED <= 0) {
      limpa();
    } else {
      escreve(bruto(true), 9, true);
    }
    return;
  }
  // The other tax types ignore deferment and reduction and take the plain gross-up.
  escreve(bruto(false), 9, true);
}

}  // namespace vorta
