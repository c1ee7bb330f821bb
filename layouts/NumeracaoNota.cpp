#include "layouts/NumeracaoNota.h"

#include <cmath>

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kSqlTravaSequenciaNota = R"sql(
Begin lock table vorta_mat.nota_saida_sequencia in exclusive mode; End;
)sql";

const char* const kSqlProximaNota = R"sql(
Select Max(sequencia_nota) + 1 proxima_nota
  from vorta_mat.nota_saida_sequencia
 where codigo_empresa = :empresa
)sql";

const char* const kSqlNomeEmpresa = R"sql(
Select razao_social from vorta_fis.empresa where codigo_empresa = :empresa
)sql";

}  // namespace

double ProximaNotaTravada(const Variant& Empresa, const std::string& Etiqueta,
                          const std::string& EtiquetaTrava) {
  ExecutaSQL(ComEtiqueta(kSqlTravaSequenciaNota, EtiquetaTrava));
  Owned<TQuery> q = AbreQuery(ComEtiqueta(kSqlProximaNota, Etiqueta), {{"empresa", Empresa}});
  if (!q->IsEmpty() && !q->FieldByName("PROXIMA_NOTA")->IsNull())
    return q->FieldByName("PROXIMA_NOTA")->AsFloat();
  // Without its row the company has no last number to go on from, and the
  // marking, which writes the number back into that row, would leave it
  // missing: every note would take the same number. Nothing is numbered.
  const std::string codigo = FormatFloat("0", Empresa.AsFloat());
  Owned<TQuery> empresa = AbreQuery(kSqlNomeEmpresa, {{"empresa", Empresa}});
  const std::string nome =
      empresa->IsEmpty() ? "" : Trim(empresa->FieldByName("RAZAO_SOCIAL")->AsString());
  throw Exception("Não há sequência de notas cadastrada para a empresa " + codigo +
                  (nome.empty() ? "" : " (" + nome + ")") + ": nenhuma nota foi numerada.");
}

double SaltaSeisZeros(double Numero) {
  return FloatToStr(Numero).size() > 6 && std::fmod(Numero, 1000000) == 0 ? Numero + 1 : Numero;
}

double NumeraNotaTravada(const Variant& Empresa, bool SaltaZeros,
                         const std::function<void(double)>& Grava, const std::string& Etiqueta,
                         const std::string& EtiquetaTrava) {
  double numero = 0;
  NaTransacao(*DataModule_Library->Database1, [&] {
    numero = ProximaNotaTravada(Empresa, Etiqueta, EtiquetaTrava);
    if (SaltaZeros) numero = SaltaSeisZeros(numero);
    Grava(numero);
  });
  return numero;
}

}  // namespace vorta
