// The route planner's changes: a customer's reference point and a vehicle
// it already knows, each sent to the record's own address and the id it
// answers kept on the plant's row.
#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasRoteirizador.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/EnvioRavex.h"

namespace vorta {

namespace {

using JsonRoteirizadorAtualizacao = nlohmann::ordered_json;

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(double AIdAPI,
                                                               const std::string& ARecurso) {
  EnvioRavex e{"Alterando Ponto de Referência...",
               "AlterarPontoReferencia",
               CodificaURL(Campo(Q_Pedido, "PONTOREFERENCIAID")),
               // The city stays as the point was registered.
               CorpoPontoReferencia(false),
               {},
               "Ponto de Referência alterado com sucesso...",
               "Update de Ponto de Referência Concluído",
               "{id}",
               Romaneio(),
               "Atenção! Falha na Alteração do Ponto de Referência - "};
  e.metodo = rmPUT;
  e.membroId = "id";
  e.sufixo.clear();
  e.grava = [&](const std::string& id) {
    ExecutaSQL(kSqlClienteRavex,
               {{"id_integracao_ravex", Variant(id)}, {"codigo_cliente", Variant(vCodigoCliente)}});
  };
  return EnviaRavex(e, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(double AIdAPI,
                                                            const std::string& ARecurso) {
  TQuery* v = Q_Veiculo;
  // The vehicle is changed at its own id: the owner's id, which the query
  // also carries, names the carrier and would change another record.
  EnvioRavex e{"Enviando Atualização Veículo...",
               "alterarVeiculo",
               CodificaURL(Campo(v, "EQUIPAMENTOID")),
               JsonRoteirizadorAtualizacao{{"tipoVeiculoId", Campo(v, "TIPOVEICULOID")},
                                           {"frota", Campo(v, "FROTA")},
                                           {"peso", CampoPonto(v, "PESO")},
                                           {"cubagem", CampoPonto(v, "CUBAGEM")},
                                           {"tara", CampoPonto(v, "TARA")},
                                           {"spot", true}}
                   .dump(),
               {},
               "Veículo enviado com sucesso...",
               "{id}",
               Campo(v, "CODIGO_EQUIPAMENTO"),
               "Atualização de Veículo Pendente",
               "Atenção! Falha na Atualização do Veículo - "};
  e.metodo = rmPUT;
  e.grava = [&](const std::string& id) {
    ExecutaSQL(kSqlEquipamentoRavex,
               {{"id_integracao_ravex", Variant(id)},
                {"codigo_equipamento", v->FieldByName("CODIGO_EQUIPAMENTO")->Value()}});
  };
  return EnviaRavex(e, AIdAPI, ARecurso);
}

}  // namespace vorta
