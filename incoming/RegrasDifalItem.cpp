#include "incoming/RegrasDifalItem.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNumeros.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlMarcaAutoDifal = R"sql(
SELECT NVL(P.MARCAR_AUTO_NOTA_ENTRADA_DIFAL, 0) MARCA
  FROM VORTA_MAT.PARAMETRO_MATERIAIS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

double NDifalItem(TDataSet& d, const char* campo) { return NumeroCampo(&d, campo); }

std::string T(TDataSet& d, const char* campo) {
  TField* f = d.FindField(campo);
  return f ? Trim(f->AsString()) : std::string();
}

// Two places as the client rounds them: halves to the even neighbour.
double R2(double x) { return Arredonda(2, x); }

}  // namespace

std::string FormaCalculoDifalItem(TDataSet& nota, TDataSet& item, bool formaGravada) {
  if (formaGravada) return T(item, "FORMA_CALCULO_DIFAL");
  TField* entrada = nota.FindField("DATA_ENTRADA");
  return BuscaFormaCalculoDifal(
      T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(nota, "UF_CLIENTE_FORNECEDOR"),
      T(nota, "UF_EMPRESA"), NDifalItem(nota, "CODIGO_FORNECEDOR"),
      NDifalItem(item, "CODIGO_MATERIAL"), NDifalItem(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"),
      NDifalItem(nota, "NATUREZA_ESTABELECIMENTO"), NDifalItem(nota, "ENQUADRAMENTO"),
      NDifalItem(item, "ID_CLASSIFICACAO_FISCAL"), NDifalItem(item, "CODIGO_NATUREZA_OPERACAO"),
      TDateTime(entrada && !entrada->IsNull() ? entrada->AsFloat() : 0));
}

namespace {

void GravaForma(TDataSet& item, const std::string& forma) {
  DefineSeMudou(item, "FORMA_CALCULO_DIFAL", forma.empty() ? Variant() : Variant(forma));
}

}  // namespace

void CalculaDiferencialAliquotaItem(TDataSet& nota, TDataSet& item, bool formaGravada,
                                    bool baseLiberada) {
  const std::string forma = FormaCalculoDifalItem(nota, item, formaGravada);
  if (!formaGravada) GravaForma(item, forma);
  if (NDifalItem(item, "VALOR_MERCADORIA") <= 0) return;
  double valor = 0, base = 0;
  CalculaDifal(forma, valor, base, NDifalItem(item, "BASE_CALCULO_ICMS"),
               NDifalItem(item, "DIFERENCIAL_ALIQUOTA"), NDifalItem(item, "ALIQUOTA_ESTADO_ORIGEM"),
               NDifalItem(item, "ALIQUOTA_ICMS_INTERNO"), baseLiberada ? 1 : 0,
               NDifalItem(item, "BASE_DIFERENCIAL_ALIQUOTA"));
  DefineSeMudou(item, "VALOR_DIFERENCIAL_ALIQUOTA", Variant(valor));
  DefineSeMudou(item, "BASE_DIFERENCIAL_ALIQUOTA", Variant(base));
}

bool MarcaAutomaticaCreditoDifal(const Variant& empresa) {
  auto q = AbreQuery(kSqlMarcaAutoDifal, {{"CODIGO_EMPRESA", empresa}});
  return NumeroCampo(q.get(), "MARCA") > 0;
}

namespace {

PartilhaDifal Partilha(TDataSet& item, const std::string& forma) {
  double PART = NDifalItem(item, "DIFAL_PERCENTUAL_PARTILHA");
  if (PART == 0) PART = 100;
  double POB = NDifalItem(item, "DIFAL_PERCENTUAL_POBREZA");
  if (POB <= 0) POB = 0;
  DefineSeMudou(item, "DIFAL_PERCENTUAL_PARTILHA", Variant(PART));
  // The defaults are written even over an empty rate: the page shows them.
  if (TField* f = item.FindField("DIFAL_PERCENTUAL_POBREZA"); f && (f->IsNull() || POB == 0))
    f->SetValue(Variant(POB));
  const double DEST = NDifalItem(item, "DIFAL_ALIQUOTA_ICMS_DESTINO");
  const double INTER = NDifalItem(item, "DIFAL_ALIQUOTA_INTERESTADUAL");
  const double RD = NDifalItem(item, "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
  const double BI = NDifalItem(item, "BASE_CALCULO_ICMS");

  if (!(DEST > 0 && INTER > 0 && PART > 0)) {
    for (const char* f : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                          "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA"})
      DefineSeMudou(item, f, Variant(0));
    return DEST <= 0 ? PartilhaDifal::SemAliquotaDestino : PartilhaDifal::SemAliquotas;
  }
  if (NDifalItem(item, "VALOR_MERCADORIA") <= 0) return PartilhaDifal::SemValorMercadoria;
  const double d = CalculaDiferencialAliquota(Variant(DEST), Variant(INTER));
  const double h = CalculaBaseDifal(forma, BI, d, INTER, DEST, 0, 0);
  const double t = CalculaValorDifal(forma, BI, d, INTER, DEST, h);
  const double w = R2(INTER * BI / 100);
  double B = t;
  if (forma != "U") {
    if (RD > 0 || POB > 0) {
      double G = R2(BI - w);
      if (RD > 0) G = R2(G - RD * G / 100);
      double J = (POB + DEST) / 100;
      if (J >= 1 && DEST < 100) J = DEST / 100;
      if (J >= 1) return PartilhaDifal::AliquotasExcessivas;
      DefineSeMudou(item, "DIFAL_BASE_ICMS_DESTINO", Variant(R2(G / (1 - J))));
      B = R2(J * NDifalItem(item, "DIFAL_BASE_ICMS_DESTINO")) - w;
    } else {
      DefineSeMudou(item, "DIFAL_BASE_ICMS_DESTINO", Variant(h));
    }
    const double pobreza = POB > 0 ? R2(POB / 100 * BI) : 0;
    DefineSeMudou(item, "DIFAL_VALOR_COMBATE_POBREZA", Variant(pobreza));
    const double destino = R2((B - pobreza) * PART / 100);
    DefineSeMudou(item, "DIFAL_VALOR_ICMS_DESTINO", Variant(destino));
    DefineSeMudou(item, "DIFAL_VALOR_ICMS_INICIO", Variant(R2(B - pobreza - destino)));
    return PartilhaDifal::Calculada;
  }
  // The reduced base is rounded by the database, as the package rounds.
  DefineSeMudou(item, "DIFAL_BASE_ICMS_DESTINO", Variant(h));
  double r = h;
  if (RD > 0) {
    r = ArredondaBanco(2, h - RD * h / 100);
    B = R2(DEST / 100 * r) - w;
  }
  DefineSeMudou(item, "DIFAL_VALOR_ICMS_DESTINO", Variant(R2(PART / 100 * B)));
  DefineSeMudou(item, "DIFAL_VALOR_ICMS_INICIO", Variant(R2(B * (100 - PART) / 100)));
  DefineSeMudou(item, "DIFAL_VALOR_COMBATE_POBREZA", Variant(POB > 0 ? R2(POB / 100 * r) : 0.0));
  return PartilhaDifal::Calculada;
}

}  // namespace

PartilhaDifal CalculaPartilhaDifal(TDataSet& nota, TDataSet& item, bool formaGravada) {
  const std::string forma = FormaCalculoDifalItem(nota, item, formaGravada);
  const PartilhaDifal resultado = Partilha(item, forma);
  GravaForma(item, forma);
  return resultado;
}

void InformaPartilhaDifal(PartilhaDifal resultado, TWinControl* aliquotaDestino) {
  if (resultado == PartilhaDifal::SemAliquotaDestino) {
    MessageDlg("A Alíquota UF Término não foi informada.\rPor Favor Verifique!", mtWarning, {mbOK});
    if (aliquotaDestino && aliquotaDestino->CanFocus()) aliquotaDestino->SetFocus();
  } else if (resultado == PartilhaDifal::AliquotasExcessivas) {
    // The destination's base is grossed up by what its rates leave: rates
    // of 100% or more leave nothing to gross up by.
    Recusa(
        "A soma da Alíquota UF Término e do % Combate Pobreza deve ser menor que 100%! Por "
        "favor verifique!",
        mtError, aliquotaDestino);
  }
}

}  // namespace vorta
