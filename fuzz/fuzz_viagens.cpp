// The trip-monitoring platforms' JSON answers, given to the trip screen as
// the platform's: the first byte chooses the platform (Pathfind, Trafegus,
// Ravex) and the press (send, resolve, cancel), the second byte two bits an
// answer the HTTP status of the first four answers; the rest, cut at each
// 0x1E byte, is the body of each answer in turn (the login's first).
// Whatever comes, the screen writes its red line or raises
// vorta::Exception - no other exception, crash, hang or sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzAmbiente.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/net/Http.h"

namespace {

// The script of one input: the entry point fills it and the transport plays it back. It outlives
// the input, so each run has to reset it.
struct Respostas {
  std::vector<std::string> Corpos;
  // Two bits an answer, the first answer in the lowest two.
  unsigned Estados = 0;
  // Index of the next answer, counted from the start of the input.
  size_t Pedido = 0;
};
Respostas& Peer() {
  static Respostas r;
  return r;
}

// Writes one platform and its resources, each resource's path going into STORED_PROCEDURE.
// Resource ids run on from id * 10: platform 5 takes 50 to 55, 8 takes 80 to 87, and 6, with
// twelve resources, takes 60 to 71. A platform numbered 7 would therefore repeat 70 and 71.
void Api(vorta::TestDatabase& db, int id, const char* nome,
         const std::vector<std::pair<const char*, const char*>>& recursos) {
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, "
      "DOMINIO) VALUES (:ID, :NOME, 'http://127.0.0.1:9/api', 'usuario', 'senha', 'operador')",
      {{"ID", vorta::Variant(id)}, {"NOME", vorta::Variant(nome)}});
  int r = id * 10;
  for (auto [recurso, caminho] : recursos)
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO, STORED_PROCEDURE) VALUES (:ID, :API, :NOME, :CAMINHO)",
        {{"ID", vorta::Variant(r++)},
         {"API", vorta::Variant(id)},
         {"NOME", vorta::Variant(recurso)},
         {"CAMINHO", vorta::Variant(caminho)}});
}

// Built on the first call and then shared by every input: the lambda seeds the database and sets
// the transport once. Rows a run changes stay changed, which is why the entry point puts back the
// ones it depends on.
vorta::fuzz::Ambiente& Ambiente() {
  static vorta::fuzz::Ambiente& a = []() -> vorta::fuzz::Ambiente& {
    static vorta::fuzz::Ambiente ambiente;
    vorta::TestDatabase& db = ambiente.db;
    // The ids 5, 6 and 8 given to the three platforms are the ones the PARAMETROS row below names
    // in its ID_API columns; change them together.
    Api(db, 5, "Pathfind",
        {{"Authenticate", "/login"},
         {"confirmarCarregamento", "/carregamento"},
         {"consultarliberacaoViagem", "/rotas/:idRoute/liberacao"},
         {"liberarViagem", "/rotas/:idRoute/liberacao"},
         {"consultaliberacaoViagem", "/rotas/:idRoute/liberacao"},
         {"reverterliberacaoViagem", "/rotas/:idRoute/reversao"}});
    Api(db, 6, "Trafegus",
        {{"Authenticate", "/login"},
         {"AtualizarViagem", "/viagem/:id_viagem/status"},
         {"BuscarVeiculo", "/veiculo/"},
         {"BuscarMotorista", "/motorista/"},
         {"BuscarAjudante", "/ajudante/"},
         {"BuscarTransportador", "/transportador/"},
         {"EnviarVeiculo", "/veiculo"},
         {"EnviarMotorista", "/motorista"},
         {"EnviarAjudante", "/ajudante"},
         {"EnviarTransportador", "/transportador"},
         {"InserirViagem", "/viagem"},
         {"cancelarViagem", "/viagem/:id_viagem/status"}});
    Api(db, 8, "Ravex",
        {{"Authenticate", "/token"},
         {"localizarViagemFaturadaIdentificador", "/viagens/identificador/"},
         {"enviarViagemFaturada", "/viagens"},
         {"localizarEntrega",
          "/viagens/:id_viagem_monitoramento/entregas/ponto/:id_integracao_ravex_pedido"},
         {"enviarEntregas", "/viagens/:id_viagem_monitoramento/entregas"},
         {"enviarNotasFiscais",
          "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas"},
         {"enviarItensNotasFiscais",
          "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/"
          ":id_integracao_monitoramento_nota/itens"},
         {"cancelarViagemFaturada", "/viagens/:id_viagem_monitoramento/cancelar"}});
    // The rows hang together by their ids. Shipments 700, 800 and 900 belong to the platforms in
    // the order the entry point lists them, and share the vehicle 40 and the driver 30. Shipment
    // 700 has two orders on route 55; 900 is the one with an invoice, followed from 9101 to 71,
    // its item 711 and product 10.
    for (const char* sql : {
             "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO, "
             "ID_API_CARGA_PATHFIND, ID_API_CARGA_TRAFEGUS, ID_API_RAVEX, CODIGO_PGR_PADRAO, "
             "ID_EMPRESA_RAVEX, ID_EMBARCADOR_RAVEX, UTILIZA_MONITORAMENTO_VIAGEM) VALUES "
             "(1, 'P', 5, 6, 8, 77, 'U1', 'E9', 1)",
             "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO')",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CPF_CNPJ) VALUES (300, '12345678901')",
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) VALUES "
             "(30, 300, 'JOAO MOTORISTA')",
             "INSERT INTO VORTA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, "
             "ID_INTEGRACAO_RAVEX) VALUES (5, 'TRANSPORTES RAPIDO', 'T55')",
             "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, TIPO_RODADO, "
             "CODIGO_PROPRIETARIO, ID_INTEGRACAO_RAVEX) VALUES (40, 'ABC1D23', '03', 5, 'V40')",
             // The shipment of each platform.
             "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, "
             "CODIGO_VEICULO, CODIGO_MOTORISTA, DATA_SAIDA, KM_FINAL) VALUES "
             "(700, 1, 'ABC 1D23', 40, 30, 46000, 412.5), (800, 1, 'ABC1D23', 40, 30, 46000, 10), "
             "(900, 1, 'ABC1D23', 40, 30, 46000, 412.5)",
             "INSERT INTO VORTA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES "
             "(3, 'VAREJO')",
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_INTEGRACAO_RAVEX, "
             "SEQUENCIAL_TIPO_CLIENTE, LATITUDE, LONGITUDE, CIDADE, UF, BAIRRO) VALUES "
             "(501, 'P501', 3, '-23.55', '-46.63', 'SAO PAULO', 'SP', 'CENTRO')",
             "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
             "CODIGO_CLIENTE, ORDEM_CARREGAMENTO, ROTA_MONITORAMENTO_ID, ROTA_MONITORAMENTO_POI) "
             "VALUES (7001, 1, 700, 501, 1, 55, 'POI-A'), (7002, 1, 700, 501, 2, 55, 'POI-B'), "
             "(8001, 1, 800, 501, 1, NULL, NULL), (9001, 1, 900, 501, 1, NULL, NULL)",
             "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
             "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL, "
             "QUANTIDADE_VOLUMES, ID_NOTA_FISCAL) VALUES (9101, 1, 900, 9001, 1200.5, 1150.25, "
             "5000.75, 40, 71)",
             "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
             "NUMERO_DOCUMENTO, SERIE) VALUES (71, 1, 'A', 1501, '1')",
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "PESO_BRUTO, ID_INTEGRACAO_RAVEX) VALUES (1, 10, 'PICANHA', 1.2, 'PR10')",
             "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, "
             "QUANTIDADE, UNIDADE_MEDIDA, VALOR_UNITARIO, QUANTIDADE_VOLUMES) VALUES "
             "(711, 71, 10, 600.25, 'KG', 8.33, 20)",
         })
      db.exec(sql);
    // Answers go by the order of the requests alone; the URL and the method are not looked at.
    vorta::SetHttpTransport([](const vorta::HttpRequest&) {
      Respostas& p = Peer();
      const int estados[] = {200, 201, 400, 500};
      vorta::HttpResponse r;
      // With Estados 0x0B the first four answers are 500, 400, 200 and 200. From the fifth on it
      // is 200; the test on Pedido also keeps the shift from growing past the width of Estados,
      // which would be undefined.
      r.Status = p.Pedido < 4 ? estados[(p.Estados >> (2 * p.Pedido)) & 3] : 200;
      // Requests beyond the last body get an empty one, so a short input still answers every call.
      r.Body = p.Pedido < p.Corpos.size() ? p.Corpos[p.Pedido] : std::string();
      // Moves on only after status and body were both taken with the same index.
      ++p.Pedido;
      return r;
    });
    return ambiente;
  }();
  return a;
}

}  // namespace

// The schema is loaded before the first input, outside its time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Ambiente();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Both header bytes must be there. Nothing after them is allowed and gives a single empty body.
  if (size < 2) return 0;
  vorta::fuzz::Ambiente& a = Ambiente();
  Respostas& p = Peer();
  // Leftovers of the previous input would otherwise be played to this one. Estados is overwritten
  // whole just below.
  p.Corpos.clear();
  p.Pedido = 0;
  p.Estados = data[1];
  std::string corpo;
  for (size_t i = 2; i < size; ++i) {
    // Two separators in a row make an empty body: a, 0x1E, 0x1E, b is cut into "a", "" and "b".
    if (data[i] == 0x1E) {
      p.Corpos.push_back(corpo);
      corpo.clear();
    } else {
      corpo += static_cast<char>(data[i]);
    }
  }
  // The last piece has no separator after it, so it is added here, even when empty; Corpos thus
  // holds at least one body.
  p.Corpos.push_back(corpo);

  // The whole byte takes part, high bit included, and the press comes from bits 2 and up. So 0x05
  // is platform 2 with press 1, while 0x85 is platform 1 with press 0.
  const int plataforma = data[0] % 3;
  const int botao = (data[0] >> 2) % 3;
  // Both arrays are indexed by plataforma and must keep the same order as each other and as the
  // seeded shipments.
  const char* layouts[] = {"P", "T", "X"};
  const double romaneios[] = {700, 800, 900};
  a.db.exec("UPDATE VORTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = :L",
            {{"L", vorta::Variant(layouts[plataforma])}});
  // Each press starts from a shipment the platform has not seen, or (the
  // high bit) one it was sent before; the token is asked again.
  a.db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :S, ID_VIAGEM_TRAFEGUS = :V, "
      "ID_VIAGEM_MONITORAMENTO = NULL",
      {{"S", vorta::Variant(data[0] & 0x80 ? "2" : "0")},
       {"V", data[0] & 0x80 ? vorta::Variant(9001) : vorta::Variant()}});
  // A token kept from an earlier input could spare the login, and the first body would then go to
  // another request.
  a.db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET TOKEN = NULL");
  try {
    auto* tela = vorta::make<vorta::TF_IntegracaoMonitoramentoViagens>(&vorta::Application());
    // The application owns the screen and lives on, so without this each input could leave one
    // behind. It also runs when a press raises.
    vorta::ScopeExit libera([tela] { tela->Free(); });
    // The company and the shipment are set before FormShow, and the screen is shown before the
    // press, so that both work on this platform's shipment.
    tela->vCodigoEmpresa = 1;
    tela->vSequencialRomaneio = romaneios[plataforma];
    tela->FormShow(tela);
    // 0 sends, 1 resolves and 2 cancels.
    if (botao == 0)
      tela->btn_EnviaClick(tela);
    else if (botao == 1)
      tela->btnCorrigeClick(tela);
    else
      tela->btnCancelaClick(tela);
  } catch (const vorta::Exception&) {
  }
  // Placed after the catch so the logs are emptied also when the press was refused; the database
  // is kept between inputs and they would pile up.
  for (const char* sql :
       {"DELETE FROM VORTA_MAT.INTEGRACAO_LOG", "DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO_LOG"})
    a.db.exec(sql);
  return 0;
}
