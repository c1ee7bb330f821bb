#include "livestock/purchasing/U_DMCorvellaAPI.h"

#include "frame/RotinasNovaQuery.h"

namespace vorta {

TDMCorvellaAPI* DMCorvellaAPI = nullptr;

namespace {

const char* const kSqlInsereLog = R"sql(
BEGIN
  VORTA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(:p_id_integracao_recurso, :p_identificador, :p_chave,
                                           :p_situacao, :p_jsonenvio, :p_jsonretorno,
                                           :p_mensagemretorno, :p_resolve_pendencia,
                                           :p_id_corvellaapi_contingencia);
END;
)sql";

}  // namespace

TDMCorvellaAPI::TDMCorvellaAPI(TComponent* owner) : TDataModule(owner) {
  Q_InsereLog = QueryDaTela(this, "Q_InsereLog", kSqlInsereLog);
}

TDMCorvellaAPI::~TDMCorvellaAPI() {
  if (DMCorvellaAPI == this) DMCorvellaAPI = nullptr;
}

void TDMCorvellaAPI::InsereLog(int idRecurso, const std::string& identificador,
                               const std::string& chave, const std::string& situacao,
                               const std::string& jsonEnvio, const std::string& jsonRetorno,
                               const std::string& mensagemRetorno) {
  auto p = [this](const char* nome) -> TParam& { return Q_InsereLog->ParamByName(nome); };
  p("p_id_integracao_recurso").SetAsFloat(idRecurso);
  p("p_identificador").SetAsString(identificador);
  p("p_chave").SetAsString(chave);
  p("p_situacao").SetAsString(situacao);
  p("p_jsonenvio").SetAsString(jsonEnvio);
  p("p_jsonretorno").SetAsString(jsonRetorno);
  p("p_mensagemretorno").SetAsString(mensagemRetorno);
  p("p_resolve_pendencia").SetAsFloat(0);
  p("p_id_corvellaapi_contingencia").SetAsFloat(0);
  Q_InsereLog->ExecSQL();
}

}  // namespace vorta
