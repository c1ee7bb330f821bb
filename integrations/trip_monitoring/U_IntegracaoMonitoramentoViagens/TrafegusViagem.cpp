// The Trafegus trip document: the shipment with its vehicle and driver, the
// company it leaves from, its stops in loading order with the CT-e that
// cover each customer and the notes they carry, and its destination.
#include <nlohmann/json.hpp>

#include "integrations/RotinasIntegracao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/DateTime.h"

namespace vorta {

namespace {

using JsonViagem = nlohmann::ordered_json;

constexpr double kSegundo = 1.0 / 86400.0;

}  // namespace

std::string TF_IntegracaoMonitoramentoViagens::DocumentoViagemTrafegus() {
  auto texto = [](TQuery* q, const char* coluna) { return JsonViagem(Campo(q, coluna)); };
  // The CT-e of a stop (or of the destination) with the notes each covers.
  auto conhecimentos = [&](TQuery* q) {
    JsonViagem lista = JsonViagem::array();
    for (q->First(); !q->Eof(); q->Next()) {
      Q_NFeConhecimentosTrafegus->Close();
      Q_NFeConhecimentosTrafegus->ParamByName("id_cte").SetValue(q->FieldByName("ID_CTE")->Value());
      Q_NFeConhecimentosTrafegus->ParamByName("sequencial_romaneio")
          .SetValue(Variant(vSequencialRomaneio));
      Q_NFeConhecimentosTrafegus->ParamByName("codigo_empresa").SetValue(Variant(vCodigoEmpresa));
      Q_NFeConhecimentosTrafegus->Open();
      JsonViagem notas = JsonViagem::array();
      TQuery* n = Q_NFeConhecimentosTrafegus;
      for (; !n->Eof(); n->Next())
        notas.push_back(JsonViagem{{"vnfi_numero", texto(n, "VNFI_NUMERO")},
                                   {"vnfi_pedido", texto(n, "VNFI_PEDIDO")},
                                   {"vnfi_valor", CampoPonto(n, "VNFI_VALOR")}});
      lista.push_back(JsonViagem{{"vlco_numero", texto(q, "NUMERO_DOCUMENTO")},
                                 {"vlco_valor", CampoPonto(q, "VALOR_PRESTACAO_SERVICO_TOTAL")},
                                 {"notas_fiscais", notas}});
    }
    return lista;
  };
  auto local = [&](TQuery* q) {
    return JsonViagem{{"vloc_descricao", texto(q, "NOME_FANTASIA")},
                      {"logradouro", texto(q, "ENDERECO")},
                      {"complemento", ""},
                      {"cep", texto(q, "CEP")},
                      {"numero", texto(q, "NUMERO")},
                      {"bairro", texto(q, "BAIRRO")},
                      {"cida_descricao_ibge", texto(q, "CODIGO_MUNICIPIO_IBGE")},
                      {"sigla_estado", texto(q, "ESTADO")},
                      {"pais", ""},
                      {"refe_latitude", texto(q, "LATITUDE")},
                      {"refe_longitude", texto(q, "LONGITUDE")}};
  };

  JsonViagem viagem = JsonViagem::object();
  TQuery* v = Q_InserirViagemTrafegus;
  for (v->First(); !v->Eof(); v->Next()) {
    viagem["viag_codigo_externo"] = texto(v, "VIAG_CODIGO_EXTERNO");
    viagem["viag_ttra_codigo"] = texto(v, "VIAG_TTRA_CODIGO");
    viagem["viag_pgpg_codigo"] = texto(v, "VIAG_PGPG_CODIGO");
    viagem["documento_transportador"] = texto(v, "DOCUMENTO_TRANSPORTADOR");
    viagem["viag_valor_carga"] = CampoPonto(v, "VIAG_VALOR_CARGA");
    JsonViagem veiculos = JsonViagem::array();
    for (Q_VeiculoTrafegus->First(); !Q_VeiculoTrafegus->Eof(); Q_VeiculoTrafegus->Next())
      veiculos.push_back(JsonViagem{{"placa", texto(Q_VeiculoTrafegus, "PLACA")}});
    viagem["veiculos"] = veiculos;
    JsonViagem motoristas = JsonViagem::array();
    for (Q_MotoristaTrafegus->First(); !Q_MotoristaTrafegus->Eof(); Q_MotoristaTrafegus->Next())
      motoristas.push_back(JsonViagem{{"cpf_moto", texto(Q_MotoristaTrafegus, "CPF_MOTO")}});
    viagem["motoristas"] = motoristas;
    const TDateTime agora = Now();
    viagem["viag_previsao_inicio"] = DataIsoComFuso(TDateTime(agora.Value + 600 * kSegundo));
    viagem["viag_previsao_fim"] = DataIsoComFuso(TDateTime(agora.Value + 1.0));
    viagem["coordenadas"] = texto(Q_Romaneio, "POLYLINE_ROTEIRIZADOR");
    TQuery* o = Q_OrigemEmpresaTrafegus;
    o->First();
    viagem["origem"] = JsonViagem{{"vloc_descricao", texto(o, "NOME_FANTASIA")},
                                  {"logradouro", texto(o, "ENDERECO")},
                                  {"complemento", ""},
                                  {"cep", texto(o, "CEP")},
                                  {"numero", texto(o, "NUMERO")},
                                  {"bairro", texto(o, "BAIRRO")},
                                  {"cida_descricao_ibge", texto(o, "CIDADE")},
                                  {"sigla_estado", texto(o, "UF")},
                                  {"pais", ""},
                                  {"refe_latitude", texto(o, "REFE_LATITUDE")},
                                  {"refe_longitude", texto(o, "REFE_LONGITUDE")}};
    JsonViagem locais = JsonViagem::array();
    AbreComRomaneio(Q_LocalEntregaTrafegus);
    for (TQuery* l = Q_LocalEntregaTrafegus; !l->Eof(); l->Next()) {
      JsonViagem parada = local(l);
      Q_ConhecimentosTrafegus->Close();
      Q_ConhecimentosTrafegus->ParamByName("codigo_cliente")
          .SetValue(l->FieldByName("CODIGO_CLIENTE")->Value());
      AbreComRomaneio(Q_ConhecimentosTrafegus);
      if (!Q_ConhecimentosTrafegus->IsEmpty())
        parada["conhecimentos"] = conhecimentos(Q_ConhecimentosTrafegus);
      locais.push_back(parada);
    }
    viagem["locais"] = locais;
    Q_ClienteUltimaEntregaTrafegus->First();
    JsonViagem destino = local(Q_ClienteUltimaEntregaTrafegus);
    AbreComRomaneio(Q_ConhecimentoUltimaEntregaTrafegus);
    if (!Q_ConhecimentoUltimaEntregaTrafegus->IsEmpty()) {
      // Only the first CT-e in loading order.
      TQuery* c = Q_ConhecimentoUltimaEntregaTrafegus;
      c->First();
      JsonViagem unico = conhecimentos(c);
      destino["conhecimentos"] = JsonViagem::array({unico.front()});
    }
    viagem["destino"] = destino;
  }
  return JsonViagem{{"viagem", JsonViagem::array({viagem})}}.dump(2);
}

}  // namespace vorta
