// The route-planner link's order send: the customer's type and the customer
// as a reference point (with the planner's state and city of its place), the
// order's products, the order and its items, each registered once and its
// id kept; then the order's hand-over row marked sent.
#include <nlohmann/json.hpp>
#include <set>

#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasRoteirizador.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/EnvioRavex.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using JsonPedido = nlohmann::ordered_json;

constexpr const char* kSufixoPedido = ", verifique no console de integração";

std::string SubstituiPedido(const std::string& endereco, const std::string& marca,
                            const std::string& valor) {
  return StringReplace(endereco, marca, CodificaURL(valor), true, false);
}

void AbrePedido(TQuery* q, int empresa, double pedido) {
  q->Close();
  q->ParamByName("codigo_empresa").SetValue(Variant(empresa));
  q->ParamByName("sequencial_pedido").SetValue(Variant(pedido));
  q->Open();
}

}  // namespace

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(double AIdAPI,
                                                            const std::string& AIntegracao) {
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return;
  if (!Autenticacao(AIdAPI, "Authenticate")) return;
  openQuerys("EnviaPedidoRavex");
  if (Campo(Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX").empty() &&
      !enviarGrupoReferencia(AIdAPI, "enviarGrupoReferencia"))
    return;
  openQuerys("EnviaPedidoRavex");
  if (Campo(Q_ValidaClienteRavex, "CLIENTE_INTEGRACAO_RAVEX").empty()) {
    if (!Campo(Q_Pedido, "ID_CIDADE_RAVEX").empty()) {
      exibirLog("Cidade e Estado já parametrizados...", clBlack);
    } else {
      if (Campo(Q_Pedido, "ID_UF_RAVEX").empty() && !ObterEstado(AIdAPI, "obterEstado")) return;
      openQuerys("EnviaPedidoRavex");
      if (Campo(Q_Pedido, "ID_CIDADE_RAVEX").empty() && !ObterCidade(AIdAPI, "obterCidade")) return;
    }
    openQuerys("EnviaPedidoRavex");
    if (!enviarPontoReferencia(AIdAPI, "enviarPontoReferencia")) return;
  }
  AbrePedido(Q_ItemPedido, vCodigoEmpresa, vSequencialPedido);
  // A product on two items goes once.
  std::set<double> enviados;
  for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
    vSequencialProduto = Q_ItemPedido->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
    if (Campo(Q_ItemPedido, "PROD_INTEGRACAO_RAVEX").empty() &&
        enviados.insert(vSequencialProduto).second && !enviarProdutos(AIdAPI, "enviarProdutos"))
      return;
  }
  openQuerys("EnviaPedidoRavex");
  if (Campo(Q_Pedido, "PED_INTEGRACAO_RAVEX").empty() && !enviarPedido(AIdAPI, "enviarPedido"))
    return;
  AbrePedido(Q_ItemPedido, vCodigoEmpresa, vSequencialPedido);
  int itens = 0;
  for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
    vSequencialItemPedido = Q_ItemPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
    if (Campo(Q_ItemPedido, "ITEM_INTEGRACAO_RAVEX").empty() &&
        !enviarItensPedido(AIdAPI, "enviarItensPedido"))
      return;
    ++itens;
  }
  if (itens != StrToIntDef(Campo(Q_ItemPedido, "TOTAL_REGISTRO"), 0)) return;
  Owned<TQuery> integracao =
      AbreQuery(kSqlPedidoIntegracao, {{"sequencial_pedido", Variant(vSequencialPedido)}});
  if (!integracao->IsEmpty()) {
    if (integracao->FieldByName("SITUACAO_INTEGRACAO")->AsString() != "E")
      ExecutaSQL(kSqlPedidoIntegrado, {{"id_pedido_integracao",
                                        integracao->FieldByName("ID_PEDIDO_INTEGRACAO")->Value()}});
  } else {
    ExecutaSQL(kSqlInserePedidoIntegracao,
               {{"id_pedido_integracao", Variant(Sequence("VORTA_VEN.SQ_PEDIDO_INTEGRACAO"))},
                {"sequencial_pedido", Variant(vSequencialPedido)}});
  }
  exibirLog("Pedido integrado com sucesso...", clGreen);
}

// ---- state and city --------------------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::ObtemLocal(double AIdAPI, const std::string& ARecurso,
                                                   bool estado) {
  const char* nome = estado ? "ObterEstado" : "ObterCidade";
  if (estado) exibirLog("Buscando Estado...", clBlack);
  // A missing login or resource sends nothing: the red line says why.
  if (!Registro(AIdAPI, ARecurso, nome)) {
    vErro = true;
    return false;
  }
  if (!estado) exibirLog("Buscando Cidade...", clBlack);
  std::string endereco = Recurso();
  if (estado) {
    endereco = SubstituiPedido(endereco, ":sigla", Campo(Q_Pedido, "UF"));
    endereco = SubstituiPedido(endereco, ":pais", "Brasil");
  } else {
    endereco = SubstituiPedido(endereco, ":estadoId", Campo(Q_Pedido, "ID_UF_RAVEX"));
    endereco = SubstituiPedido(endereco, ":nome", Campo(Q_Pedido, "CIDADE"));
  }
  Prepara(endereco, rmGET, "{}");
  try {
    Executa();
    if (!SucessoRavex()) {
      exibirLog(estado ? "Estado não encontrada" : "Cidade não encontrada", clHighlight);
      return true;
    }
    vStatusCode = 200;
    const std::string id = getCamposJsonString(restResponse->Content, "id");
    const bool local = Campo(Q_Pedido, "IDENTIFICAUF") == "localEntrega" &&
                       !Campo(Q_Pedido, "SEQUENCIAL_LOCAL_ENTREGA").empty();
    const char* sql = estado ? (local ? kSqlUfLocalEntrega : kSqlUfCliente)
                             : (local ? kSqlCidadeLocalEntrega : kSqlCidadeCliente);
    ExecutaSQL(sql, {{"id", Variant(id)},
                     {"chave", local ? Q_Pedido->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->Value()
                                     : Q_Pedido->FieldByName("CODIGO_CLIENTE")->Value()}});
    exibirLog(estado ? "Estado encontrado com sucesso..." : "Cidade encontrado com sucesso...",
              clGreen);
    GravaLogIntegracao(ARecurso, 0, nome, restResponse->Content, "{}",
                       Campo(Q_Pedido, "SEQUENCIAL_PEDIDO"), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    vErro = true;
    exibirLog(
        std::string("Atenção! Falha no ") + nome + " - " + restResponse->Content + kSufixoPedido,
        clRed);
    return false;
  }
}

bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double AIdAPI, const std::string& ARecurso) {
  return ObtemLocal(AIdAPI, ARecurso, true);
}

bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double AIdAPI, const std::string& ARecurso) {
  return ObtemLocal(AIdAPI, ARecurso, false);
}

// ---- the customer ----------------------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double AIdAPI,
                                                              const std::string& ARecurso) {
  EnvioRavex e{"Enviando Tipo de Cliente...",
               "enviarGrupoReferencia",
               "",
               JsonPedido{{"nome", Campo(Q_Pedido, "DESCRICAO_TIPO_CLIENTE")}}.dump(),
               {},
               "Tipo de Cliente enviado com sucesso...",
               "Confirmação de Envio do Grupo de Referência Concluído",
               Campo(Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX"),
               "Envio de Grupo de Referência Pendente",
               "Atenção! Falha no Envio do Grupo de Referência - "};
  e.grava = [&](const std::string& id) {
    ExecutaSQL(kSqlTipoClienteRavex,
               {{"id_integracao_ravex", Variant(id)},
                {"sequencial_tipo_cliente", Variant(vSequencialTipoCliente)}});
  };
  return EnviaRavex(e, AIdAPI, ARecurso);
}

std::string TF_IntegracaoMonitoramentoViagens::CorpoPontoReferencia(bool comCidade) {
  TQuery* p = Q_Pedido;
  JsonPedido j{{"codigo", Campo(p, "CODIGO_CLIENTE")},
               {"tipoPessoa", "F"},
               {"cnPjCpf", Campo(p, "CGC")},
               {"numeroIdentificacao", Campo(p, "INSCRICAO_ESTADUAL")},
               {"nome", Campo(p, "RAZAO_SOCIAL")},
               {"telefone", Campo(p, "TELEFONE")},
               {"email", Campo(p, "E_MAIL")},
               {"contato", Campo(p, "CONTATO")},
               {"endereco", Campo(p, "ENDERECO")},
               {"complemento", ""},
               {"bairro", Campo(p, "BAIRRO")},
               {"cep", Campo(p, "CEP")},
               {"latitude", Campo(p, "LATITUDE")},
               {"longitude", Campo(p, "LONGITUDE")},
               {"grupoReferenciaId", Campo(p, "GRUPOREFERENCIAID")}};
  if (comCidade) j["cidadeId"] = Campo(p, "ID_CIDADE_RAVEX");
  return j.dump();
}

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double AIdAPI,
                                                              const std::string& ARecurso) {
  EnvioRavex e{"Enviando Ponto de Referencia...",
               "enviarPontoReferencia",
               "",
               CorpoPontoReferencia(true),
               {},
               "Ponto de Referência enviado com sucesso...",
               "Envio de Ponto de Referência Concluído",
               "{id}",
               "Envio de Ponto de Referência Pendente",
               "Atenção! Falha no Envio do Ponto de Referência - "};
  e.grava = [&](const std::string& id) {
    ExecutaSQL(kSqlClienteRavex,
               {{"id_integracao_ravex", Variant(id)}, {"codigo_cliente", Variant(vCodigoCliente)}});
  };
  return EnviaRavex(e, AIdAPI, ARecurso);
}

// ---- products, the order and its items -------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double AIdAPI, const std::string& ARecurso) {
  const std::string produto = FloatToStr(vSequencialProduto);
  TQuery* i = Q_ItemPedido;
  EnvioRavex e{"Enviando Produto: " + produto,
               "enviarProdutos",
               "",
               JsonPedido{{"codigo", Campo(i, "CODIGO_PRODUTO")},
                          {"descricao", Campo(i, "DESCRICAO")},
                          {"unidade", Campo(i, "UNIDADE_MEDIDA_INDEA")},
                          {"pesoLiquido", CampoPonto(i, "PESO_LIQUIDO")},
                          {"pesoBruto", CampoPonto(i, "PESO_BRUTO")}}
                   .dump(),
               {},
               "Produto: " + produto + " enviado com sucesso!",
               "Envio de Produto Concluído",
               produto,
               "Envio de Produto Pendente",
               "Atenção! Falha no Envio do Produto - ",
               false};
  e.grava = [&](const std::string& id) {
    ExecutaSQL(kSqlProdutoRavex, {{"id_integracao_ravex", Variant(id)},
                                  {"sequencial_produto", Variant(vSequencialProduto)}});
  };
  return EnviaRavex(e, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPedido(double AIdAPI, const std::string& ARecurso) {
  AbrePedido(Q_Peso, vCodigoEmpresa, vSequencialPedido);
  TQuery* p = Q_Pedido;
  auto data = [&](const char* coluna) {
    TField* f = p->FieldByName(coluna);
    return f->IsNull() ? JsonPedido(nullptr) : JsonPedido(DataIsoUtc(TDateTime(f->AsFloat())));
  };
  // The order's whole weight: the planner knows no net weight of an order.
  const std::string peso = CampoPonto(Q_Peso, "PESO_BRUTO");
  EnvioRavex e{"Enviando Pedido",
               "enviarPedido",
               "",
               JsonPedido{{"numero", Campo(p, "SEQUENCIAL_PEDIDO")},
                          {"estimativaEntrega", data("DATA_ENTREGA")},
                          {"dataPedido", data("DATA_EMISSAO")},
                          {"pesoBruto", peso},
                          {"pesoLiquido", peso},
                          {"valorPedido", CampoPonto(p, "VALOR")},
                          {"observacoes", Campo(p, "OBSERVACAO")},
                          {"unidadeId", Campo(Q_Parametros, "ID_EMPRESA_RAVEX")},
                          {"pontoReferenciaId", Campo(p, "PONTOREFERENCIAID")}}
                   .dump(),
               {},
               "",
               "Confirmação de Envio do Pedido Concluído",
               "{id}",
               "Envio de Pedido Pendente",
               "Atenção! Falha no Envio do Pedido - ",
               false};
  e.sufixo = ", verique no console de integração";
  e.grava = [&](const std::string& id) {
    ExecutaSQL(kSqlPedidoRavexId, {{"id_integracao_ravex", Variant(id)},
                                   {"sequencial_pedido", Variant(vSequencialPedido)}});
  };
  return EnviaRavex(e, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(double AIdAPI,
                                                          const std::string& ARecurso) {
  const std::string item = FloatToStr(vSequencialItemPedido);
  exibirLog("Enviando Item: " + item, clBlack);
  if (!Registro(AIdAPI, ARecurso, "enviarItensPedido")) Abort();
  // The order's id as the send just stored it.
  openQuerys("EnviaPedidoRavex");
  TQuery* i = Q_ItemPedido;
  const std::string corpo = JsonPedido{{"quantidade", CampoPonto(i, "QUANTIDADE")},
                                       {"valorUnitario", CampoPonto(i, "VALOR_UNITARIO")},
                                       {"produtoId", Campo(i, "PROD_INTEGRACAO_RAVEX")}}
                                .dump();
  Prepara(SubstituiPedido(Recurso(), ":id_pedido", Campo(Q_Pedido, "PED_INTEGRACAO_RAVEX")), rmPOST,
          corpo);
  try {
    Executa();
    if (!SucessoRavex()) return false;
    vStatusCode = 200;
    ExecutaSQL(
        kSqlItemPedidoRavexId,
        {{"id_integracao_ravex", Variant(getCamposJsonString(restResponse->Content, "data"))},
         {"sequencial_item_pedido", Variant(vSequencialItemPedido)}});
    exibirLog("Itens do Pedido: " + item + " enviado com sucesso...", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio de Itens do Pedido Concluído",
                       restResponse->Content, corpo, item, vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "enviarItensPedido", corpo, "Envio de Itens do Pedido Pendente",
          "Atenção! Falha no Envio de Itens do Pedido - " + restResponse->Content + kSufixoPedido);
    return false;
  }
}

}  // namespace vorta
