// Ravex: the invoiced trip of a shipment, one delivery per order, the
// deliveries' notes and their items, each skipped once the platform gave it
// an id; and the trip's cancellation, which takes every id back. The
// platform answers {"success": true, "data": id}; anything else is not a
// success. Its failures show in red and stop the send through vErro, without
// aborting.
#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/RotinasSessao.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasRavex.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using JsonRavex = nlohmann::ordered_json;

// Every placeholder of the address, its value percent-encoded.
std::string Substitui(const std::string& endereco, const std::string& marca,
                      const std::string& valor) {
  return StringReplace(endereco, marca, CodificaURL(valor), true, false);
}

JsonRavex TextoOuNulo(const std::string& t) {
  return t.empty() ? JsonRavex(nullptr) : JsonRavex(t);
}

constexpr const char* kSufixo = ", verifique no console de integração";
constexpr const char* kSufixoEnvio = ", verique no console de integração";

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::SucessoRavex() const {
  return restResponse->StatusCode == 200 &&
         getCamposJsonString(restResponse->Content, "success") == "true";
}

void TF_IntegracaoMonitoramentoViagens::openQuerys(const std::string& vProcesso) {
  if (Layout() != "X") return;
  if (vProcesso == "MonitoramentoRavex")
    for (TQuery* q : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais}) AbreComRomaneio(q);
  if (vProcesso == "EnviaPedidoRavex") {
    // The order in hand is the routing screen's current one, taken first.
    vSequencialPedido = vPedidoRoteirizacao;
    Q_Pedido->Close();
    Q_Pedido->ParamByName("codigo_empresa").SetValue(Variant(vCodigoEmpresa));
    Q_Pedido->ParamByName("sequencial_pedido").SetValue(Variant(vSequencialPedido));
    Q_Pedido->Open();
    Q_ValidaClienteRavex->Close();
    Q_ValidaClienteRavex->ParamByName("codigo_cliente")
        .SetValue(Q_Pedido->IsEmpty() ? Variant()
                                      : Q_Pedido->FieldByName("CODIGO_CLIENTE")->Value());
    Q_ValidaClienteRavex->Open();
    vCodigoCliente = StrToFloatDef(Campo(Q_ValidaClienteRavex, "CODIGO_CLIENTE"), 0);
    vSequencialTipoCliente =
        StrToFloatDef(Campo(Q_ValidaClienteRavex, "SEQUENCIAL_TIPO_CLIENTE"), 0);
  }
}

// ---- the trip --------------------------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(
    double AIdAPI, const std::string& ARecurso) {
  exibirLog("Localizando Viagem Faturada", clBlack);
  if (!Registro(AIdAPI, ARecurso, "localizarViagemFaturadaIdentificador")) {
    vErro = true;
    return false;
  }
  const std::string identificador = Campo(Q_ViagemFaturada, "IDENTIFICADOR");
  Prepara(Recurso() + CodificaURL(identificador), rmGET, "{}");
  try {
    Executa();
    if (!SucessoRavex()) {
      exibirLog("Viagem Faturada não encontrada", clHighlight);
      return true;
    }
    vStatusCode = restResponse->StatusCode;
    exibirLog("Viagem Faturada encontrada", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Localiza Viagem Faturada", restResponse->Content, "{}",
                       identificador, vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "localizarViagemFaturadaIdentificador", "{}",
          "Localiza Viagem Faturada Pendente",
          "Atenção! Falha no Localiza Viagem Faturada - " + restResponse->Content + kSufixo);
    vErro = true;
    return false;
  }
}

bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(double AIdAPI,
                                                             const std::string& ARecurso) {
  exibirLog("Enviando Viagem Faturada", clBlack);
  if (!Registro(AIdAPI, ARecurso, "enviarViagemFaturada")) {
    vErro = true;
    return false;
  }
  TQuery* v = Q_ViagemFaturada;
  const TDateTime agora = DataHoraServidor();
  const JsonRavex viagem{{"identificador", Campo(v, "IDENTIFICADOR")},
                         {"estimativaInicio", DataIsoUtc(agora)},
                         {"estimativaFim", DataIsoUtc(TDateTime(agora.Value + 1))},
                         {"temperaturaMinima", CampoPonto(v, "TEMPERATURAMINIMA")},
                         {"temperaturaMaxima", CampoPonto(v, "TEMPERATURAMAXIMA")},
                         {"produto", ""},
                         {"observacoes", ""},
                         {"tipo", Campo(v, "TIPO")},
                         {"pesoBrutoTotal", CampoPonto(v, "PESOBRUTOTOTAL")},
                         {"pesoLiquidoTotal", CampoPonto(v, "PESOLIQUIDOTOTAL")},
                         {"valor", CampoPonto(v, "VALOR")},
                         {"numeroOrdemCarregamento", ""},
                         {"kmEstimado", CampoPonto(v, "KMESTIMADO")},
                         {"quantidadeCaixas", CampoPonto(v, "QUANTIDADECAIXAS")},
                         {"possuiOrdemEspecial", false},
                         {"divisaoEmpresarial", Campo(v, "DIVISAOEMPRESARIAL")},
                         {"computarIndicador", true},
                         {"origemId", Campo(v, "ORIGEMID")},
                         {"destinoId", Campo(v, "DESTINOID")},
                         {"tabelaFreteId", Campo(v, "TABELAFRETEID")},
                         {"motoristaId", Campo(v, "MOTORISTAID")},
                         {"embarcadorId", Campo(v, "ID_EMBARCADOR_RAVEX")},
                         {"unidadeId", Campo(v, "UNIDADEID")},
                         {"cooperativaId", Campo(v, "COOPERATIVAID")},
                         {"transportadoraId", Campo(v, "TRANSPORTADORAID")},
                         {"veiculoId", Campo(v, "VEICULOID")},
                         {"viagemPlanejadaId", Campo(v, "VIAGEMPLANEJADAID")},
                         {"projetoId", Campo(v, "PROJETOID")}};
  const std::string corpo = viagem.dump();
  Prepara(Recurso(), rmPOST, corpo);
  try {
    Executa();
    if (!SucessoRavex()) {
      exibirLog(restResponse->Content, clRed);
      vErro = true;
      return true;
    }
    vStatusCode = restResponse->StatusCode;
    ExecutaSQL(
        kSqlViagemMonitoramento,
        {{"id_viagem_monitoramento", Variant(getCamposJsonString(restResponse->Content, "data"))},
         {"sequencial_romaneio", Variant(vSequencialRomaneio)}});
    exibirLog("Viagem Faturada enviada com sucesso", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio de Viagem Faturada Concluído",
                       restResponse->Content, corpo, "", vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "enviarViagemFaturada", corpo,
          "Envio de Viagem Faturada Pendente",
          "Atenção! Falha no Envio de Viagem Faturada - " + restResponse->Content + kSufixoEnvio);
    vErro = true;
    return false;
  }
}

// ---- deliveries ------------------------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(double AIdAPI,
                                                         const std::string& ARecurso) {
  if (!Registro(AIdAPI, ARecurso, "localizarEntrega")) {
    vErro = true;
    return false;
  }
  // A client the platform has no point of for cannot have a delivery there:
  // the address would end in an empty segment and ask for another resource.
  const std::string ponto = Campo(Q_Entregas, "PONTOREFERENCIAID");
  if (Trim(ponto).empty()) {
    exibirLog("Entrega não encontrada", clHighlight);
    return true;
  }
  std::string endereco =
      Substitui(Recurso(), ":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "ID_MONITORAMENTO"));
  endereco = Substitui(endereco, ":id_integracao_ravex_pedido", CodificaURL(ponto));
  Prepara(endereco, rmGET, "{}");
  try {
    Executa();
    if (!SucessoRavex()) {
      exibirLog("Entrega não encontrada", clHighlight);
      return true;
    }
    vStatusCode = restResponse->StatusCode;
    exibirLog("Entrega encontrada", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Localiza Entrega", restResponse->Content, "{}",
                       Campo(Q_ViagemFaturada, "IDENTIFICADOR"), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "localizarEntrega", "{}", "Localiza Entrega Pendente",
          "Atenção! Falha no Localiza Entrega - " + restResponse->Content + kSufixo);
    vErro = true;
    return false;
  }
}

bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(double AIdAPI, const std::string& ARecurso) {
  if (!Registro(AIdAPI, ARecurso, "enviarEntrega")) {
    vErro = true;
    return false;
  }
  TQuery* e = Q_Entregas;
  const JsonRavex entrega{
      {"sequencia", Campo(e, "SEQUENCIA")},
      {"quantidadeEstimadaNotasFiscais", Campo(e, "QUANTIDADEESTIMADANOTASFISCAIS")},
      {"latitude", Campo(e, "LATITUDE")},
      {"longitude", Campo(e, "LONGITUDE")},
      {"dataEstimadaInicioEntrega", nullptr},
      {"dataEstimadaFimEntrega", nullptr},
      {"pesoBruto", CampoPonto(e, "PESO_BRUTO")},
      {"pesoLiquido", CampoPonto(e, "PESO_LIQUIDO")},
      {"cubagem", 0},
      {"tipoCliente", Campo(e, "TIPOCLIENTE")},
      {"cidade", Campo(e, "CIDADE")},
      {"bairro", Campo(e, "BAIRRO")},
      {"pontoReferenciaId", Campo(e, "PONTOREFERENCIAID")},
      {"agendamentoDataHora", nullptr}};
  const std::string corpo = entrega.dump();
  Prepara(
      Substitui(Recurso(), ":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "ID_MONITORAMENTO")),
      rmPOST, corpo);
  try {
    Executa();
    if (!SucessoRavex()) {
      exibirLog(restResponse->Content, clRed);
      vErro = true;
      return true;
    }
    vStatusCode = restResponse->StatusCode;
    ExecutaSQL(
        kSqlEntregaMonitoramento,
        {{"id_entrega_monitoramento", Variant(getCamposJsonString(restResponse->Content, "data"))},
         {"sequencial_pedido", Variant(vSequencialPedido)}});
    exibirLog("Entrega enviada com sucesso", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio de Entrega Concluído",
                       restResponse->Content, corpo, FloatToStr(vSequencialPedido), vStatusCode,
                       AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "enviarEntrega", corpo, "Envio de Entrega Pendente",
          "Atenção! Falha no Envio de Entrega - " + restResponse->Content + kSufixoEnvio);
    vErro = true;
    return false;
  }
}

// ---- notes and their items -------------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(double AIdAPI,
                                                           const std::string& ARecurso) {
  if (!Registro(AIdAPI, ARecurso, "enviarNotasFiscais")) Abort();
  TQuery* n = Q_NotasFiscais;
  JsonRavex nota{{"sequencia", Campo(n, "SEQUENCIA")},
                 {"numero", Campo(n, "NUMERO")},
                 {"serie", Campo(n, "SERIE")},
                 {"tipoOperacao", Campo(n, "TIPOOCORRENCIA")},
                 {"estimativaInicio", nullptr},
                 {"estimativaFim", nullptr},
                 {"pesoBruto", CampoPonto(n, "PESOBRUTO")},
                 {"pesoLiquido", CampoPonto(n, "PESOLIQUIDO")},
                 {"cubagem", 0},
                 {"valor", CampoPonto(n, "VALOR")},
                 {"quantidadeCaixas", CampoPonto(n, "QUANTIDADECAIXAS")},
                 {"observacoes", nullptr},
                 {"numeroOrdem", nullptr},
                 {"ordemEspecial", false}};
  if (!Campo(n, "NUMEROCTE").empty()) {
    nota["numeroCte"] = Campo(n, "NUMEROCTE");
    nota["dataEmissaoCte"] = DataIsoUtc(TDateTime(n->FieldByName("DATAEMISSAOCTE")->AsFloat()));
    nota["valorCte"] = CampoPonto(n, "VALORCTE");
  }
  nota["remetenteId"] = Campo(n, "REMETENDEID");
  nota["quantidadeEstimadaItens"] = CampoPonto(n, "QUANTIDADEESTIMADAITENS");
  nota["gerenteId"] = 0;
  nota["supervisorId"] = 0;
  nota["vendedorId"] = 0;
  nota["numeroPedido"] = Campo(n, "NUMEROPEDIDO");
  const std::string corpo = nota.dump();
  // The note goes under its own order's delivery, which the note row names.
  const std::string entrega = Campo(n, "NUMEROPEDIDO");
  const std::string viagem = Campo(n, "ID_VIAGEM_MONITORAMENTO");
  std::string endereco = Substitui(Recurso(), ":id_viagem_monitoramento", viagem);
  endereco = Substitui(endereco, ":id_entrega_monitoramento", entrega);
  Prepara(endereco, rmPOST, corpo);
  try {
    Executa();
    if (!SucessoRavex()) throw Exception(restResponse->Content);
    vStatusCode = restResponse->StatusCode;
    vIdMonitoramentoNota = getCamposJsonString(restResponse->Content, "data");
    ExecutaSQL(kSqlNotaMonitoramento,
               {{"id_integracao_monitoramento", Variant(vIdMonitoramentoNota)},
                {"id_nota_fiscal", Variant(vSequencialNota)}});
    exibirLog("Nota Fiscal enviada com sucesso", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio de Nota Fiscal Concluído",
                       restResponse->Content, corpo, FloatToStr(vSequencialNota), vStatusCode,
                       AIdAPI);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "enviarNotasFiscais", corpo, "Envio de Notas Fiscais Pendente",
          "Atenção! Falha no Envio de Notas Fiscais - " + restResponse->Content + kSufixoEnvio);
    return false;
  }

  // The items go under the note just sent; the note list keeps its place.
  TQuery* itens = Q_ItensNotasFiscais;
  itens->Close();
  itens->ParamByName("id_nota_fiscal").SetValue(Variant(vSequencialNota));
  AbreComRomaneio(itens);
  exibirLog("Enviando Itens da Nota Fiscal", clBlack);
  for (; !itens->Eof(); itens->Next()) {
    const std::string item = Campo(itens, "ID_ITEM_NOTA");
    if (!Campo(itens, "ID_INTEGRACAO_MONITORAMENTO").empty()) {
      exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", clHighlight);
      continue;
    }
    vSequencialItemNota = itens->FieldByName("ID_ITEM_NOTA")->AsFloat();
    exibirLog("Item Nota Fiscal: " + item, clBlack);
    if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais")) break;
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(double AIdAPI,
                                                                const std::string& ARecurso) {
  if (!Registro(AIdAPI, ARecurso, "enviarItensNotasFiscais")) Abort();
  TQuery* i = Q_ItensNotasFiscais;
  const JsonRavex item{{"sequencia", Campo(i, "SEQUENCIA")},
                       {"referenciaItem", Campo(i, "REFERENCIAITEM")},
                       {"descricaoItem", Campo(i, "DESCRICAOITEM")},
                       {"unidade", Campo(i, "UNIDADE")},
                       {"valorUnitario", CampoPonto(i, "VALORUNITARIO")},
                       {"quantidade", CampoPonto(i, "QUANTIDADE")},
                       {"pesoBruto", CampoPonto(i, "PESOBRUTO")},
                       {"pesoLiquido", CampoPonto(i, "PESOLIQUIDO")},
                       {"prioridade", Campo(i, "PRIORIDADE")},
                       {"validoAte", nullptr},
                       {"dataFabricacao", nullptr},
                       {"produtoId", TextoOuNulo(Campo(i, "PRODUTOID"))}};
  const std::string corpo = item.dump();
  // The note's own ids: the trip it went on, the delivery and the note.
  const std::string nota = vIdMonitoramentoNota.empty()
                               ? Campo(Q_NotasFiscais, "ID_MONITORAMENTO_NOTA")
                               : vIdMonitoramentoNota;
  std::string endereco = Substitui(Recurso(), ":id_viagem_monitoramento",
                                   Campo(Q_NotasFiscais, "ID_VIAGEM_MONITORAMENTO"));
  endereco = Substitui(endereco, ":id_integracao_monitoramento_nota", nota);
  endereco =
      Substitui(endereco, ":id_entrega_monitoramento", Campo(Q_NotasFiscais, "NUMEROPEDIDO"));
  Prepara(endereco, rmPOST, corpo);
  try {
    Executa();
    if (!SucessoRavex()) {
      exibirLog(restResponse->Content, clRed);
      return true;
    }
    vStatusCode = restResponse->StatusCode;
    ExecutaSQL(kSqlItemNotaMonitoramento,
               {{"id_integracao_monitoramento",
                 Variant(getCamposJsonString(restResponse->Content, "data"))},
                {"id_item_nota", Variant(vSequencialItemNota)}});
    exibirLog("Itens da Nota Fiscal enviado com sucesso...", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Envio Itens da Nota Fiscal Concluído", restResponse->Content,
                       corpo, FloatToStr(vSequencialItemNota), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "enviarItensNotasFiscais", corpo,
          "Envio de Itens da Nota Fiscal Pendente",
          "Atenção! Falha no Envio de Itens da Nota Fiscal - " + restResponse->Content +
              kSufixoEnvio);
    return false;
  }
}

// ---- the send --------------------------------------------------------------------------

void TF_IntegracaoMonitoramentoViagens::EnviaViagemRavex(double AIdAPI) {
  AbreComRomaneio(Q_ViagemFaturada);
  if (!localizarViagemFaturadaIdentificador(AIdAPI, "localizarViagemFaturadaIdentificador")) return;
  if (Campo(Q_ViagemFaturada, "ID_MONITORAMENTO") == "0") {
    if (!enviarViagemFaturada(AIdAPI, "enviarViagemFaturada")) return;
  } else {
    exibirLog("Viagem já está integrado com Ravex", clHighlight);
  }
  if (vErro) return;
  openQuerys("MonitoramentoRavex");
  for (TQuery* e = Q_Entregas; !e->Eof(); e->Next()) {
    vSequencialPedido = e->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    const std::string pedido = FloatToStr(vSequencialPedido);
    exibirLog("Localizando Entrega: " + pedido, clBlack);
    if (!localizarEntrega(AIdAPI, "localizarEntrega")) return;
    exibirLog("Enviando Entrega", clBlack);
    if (!Campo(e, "ID_ENTREGA_MONITORAMENTO").empty() || vErro) {
      exibirLog(vSequencialPedido == 0
                    ? std::string("Entrega já está integrado com Ravex")
                    : "Entrega do pedido: " + pedido + " já está integrado com Ravex",
                clHighlight);
      continue;
    }
    exibirLog("Entrega do pedido: " + pedido, clBlack);
    if (!enviarEntrega(AIdAPI, "enviarEntregas")) return;
  }
  if (vErro) return;
  openQuerys("MonitoramentoRavex");
  exibirLog("Enviando Notas Fiscais", clBlack);
  for (TQuery* n = Q_NotasFiscais; !n->Eof(); n->Next()) {
    const std::string nota =
        "Nota Fiscal Documento: " + Campo(n, "NUMERO") + " Série: " + Campo(n, "SERIE");
    vSequencialNota = n->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    vIdMonitoramentoNota.clear();
    if (Campo(n, "ID_MONITORAMENTO_NOTA").empty()) {
      exibirLog(nota, clBlack);
      if (!enviarNotasFiscais(AIdAPI, "enviarNotasFiscais")) return;
      continue;
    }
    exibirLog(nota + " já está integrado com Ravex", clHighlight);
    TQuery* itens = Q_ItensNotasFiscais;
    itens->Close();
    itens->ParamByName("id_nota_fiscal").SetValue(Variant(vSequencialNota));
    AbreComRomaneio(itens);
    exibirLog("Verificando Itens Pendentes de Nota Fiscal Integrada", clBlack);
    for (; !itens->Eof(); itens->Next()) {
      const std::string item = Campo(itens, "ID_ITEM_NOTA");
      if (!Campo(itens, "ID_INTEGRACAO_MONITORAMENTO").empty()) {
        exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", clHighlight);
        continue;
      }
      vSequencialItemNota = itens->FieldByName("ID_ITEM_NOTA")->AsFloat();
      exibirLog("Item Nota Fiscal: " + item, clBlack);
      if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais")) return;
    }
  }
  exibirLog("Notas Fiscal Concluída", clGreen);
}

// ---- the cancellation ------------------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(double AIdAPI,
                                                               const std::string& ARecurso) {
  exibirLog("Cancelando Viagem Faturada", clBlack);
  AbreComRomaneio(Q_ViagemFaturada);
  if (!Registro(AIdAPI, ARecurso, "cancelarViagemFaturada")) Abort();
  const std::string corpo = JsonRavex{{"motivoId", 20020}}.dump();
  Prepara(
      Substitui(Recurso(), ":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "ID_MONITORAMENTO")),
      rmPUT, corpo);
  try {
    Executa();
    const std::string sucesso = getCamposJsonString(restResponse->Content, "success");
    if (restResponse->StatusCode != 200 || sucesso != "true") {
      if (sucesso == "false") exibirLog(restResponse->Content, clRed);
      return true;
    }
    vStatusCode = restResponse->StatusCode;
    const std::string resposta = restResponse->Content;
    // The trip is cancelled at the platform: every id it gave goes, so the
    // trip can be sent again; the ids and the exchange's log together.
    NaTransacao(*DataModule_Library->Database1, [&] {
      ExecutaSQL(kSqlViagemMonitoramento, {{"id_viagem_monitoramento", Variant()},
                                           {"sequencial_romaneio", Variant(vSequencialRomaneio)}});
      openQuerys("MonitoramentoRavex");
      for (TQuery* e = Q_Entregas; !e->Eof(); e->Next()) {
        vSequencialPedido = e->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
        ExecutaSQL(kSqlEntregaMonitoramento, {{"id_entrega_monitoramento", Variant()},
                                              {"sequencial_pedido", Variant(vSequencialPedido)}});
      }
      for (TQuery* n = Q_NotasFiscais; !n->Eof(); n->Next()) {
        vSequencialNota = n->FieldByName("ID_NOTA_FISCAL")->AsFloat();
        ExecutaSQL(kSqlNotaMonitoramento, {{"id_integracao_monitoramento", Variant()},
                                           {"id_nota_fiscal", Variant(vSequencialNota)}});
        TQuery* itens = Q_ItensNotasFiscais;
        itens->Close();
        itens->ParamByName("id_nota_fiscal").SetValue(Variant(vSequencialNota));
        AbreComRomaneio(itens);
        for (; !itens->Eof(); itens->Next()) {
          vSequencialItemNota = itens->FieldByName("ID_ITEM_NOTA")->AsFloat();
          ExecutaSQL(kSqlItemNotaMonitoramento, {{"id_integracao_monitoramento", Variant()},
                                                 {"id_item_nota", Variant(vSequencialItemNota)}});
        }
      }
      GravaLogIntegracao(ARecurso, 0, "Cancelamento Viagem Faturada Concluído", resposta, corpo,
                         "", vStatusCode, AIdAPI);
    });
    exibirLog("Viagem Faturada cancelada com sucesso", clGreen);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    exibirLog("Atenção! Falha no Cancelamento da Viagem Faturada - " + restResponse->Content +
                  kSufixoEnvio,
              clRed);
    return false;
  }
}

}  // namespace vorta
