/*
 * Sets both ends of the monitoring integration to the same data: the records the loopback service
 * knows and the database rows that point to them. The service is already listening when the
 * constructor body runs, so its URL, with a port chosen at run time, can go into the registry row.
 * Tests can then change that address or read the log through the two helpers.
 */
#include "livestock/purchasing/tests/NicePlanetTest.h"

#include "platform/db/Query.h"

namespace vorta {

NicePlanetTest::NicePlanetTest() {
  servico.Conta("compras@frigorifico.com.br", kSenha, "frigorifico");
  servico.Pecuarista("987.654.321-00", "P-80");
  servico.Propriedade(kCar, "F-10");
  servico.Vinculo("F-10", "P-80");
  servico.Propriedade(kCarSerra, "F-11");
  // P-81 is linked but not added as a rancher, so a search by tax id answers FALSE while a request
  // for F-11 by P-81 is accepted.
  servico.Vinculo("F-11", "P-81");
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, "
      "DOMINIO) VALUES (7, 'SMGEO', :U, 'compras@frigorifico.com.br', :S, 'frigorifico')",
      {{"U", Variant(servico.Url())}, {"S", Variant(std::string(kSenha))}});
  // The map goes by name, so autenticacao gets row 70 and the eleven resources end at 80.
  int id = 70;
  for (const auto& [recurso, caminho] : NicePlanetStandIn::Caminhos())
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO, STORED_PROCEDURE) VALUES (:I, 7, :N, :C)",
        {{"I", Variant(id++)}, {"N", Variant(recurso)}, {"C", Variant(caminho)}});
  // The codes written here must equal those given to the service above, or its lookups find
  // nothing.
  for (const char* sql : {
           "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET NICEPLANET_ID_API = 7, "
           "UTILIZA_INTEGRACAO_NICEPLANET = 1, NICEPLANET_CODIGO_UNIDADE = 'UN-UBERABA'",
           "UPDATE VORTA_PEC.PECUARISTA SET ID_INTEGRACAO = 'P-80' WHERE ID_ENTIDADE = 180",
           "INSERT INTO VORTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, ID_INTEGRACAO) VALUES "
           "(2, 181, 'P-81')",
           "UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET CODIGO_FAZENDA_INTEGRACAO = 'F-10', "
           "ID_INTEGRACAO_VINCULO = 'V-10' WHERE ID_PROPRIEDADE_RURAL = 10",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
           "CEP, NUMERO_CAR, CODIGO_FAZENDA_INTEGRACAO, ID_INTEGRACAO_VINCULO, ENDERECO, NUMERO, "
           "TELEFONE) VALUES (11, 181, 'Fazenda Serra', '38000-000', 'MG-3170107-0002', 'F-11', "
           "'V-11', 'Estrada da Serra', 'km 9', '(34) 3333-0000')",
       })
    db.exec(sql);
  InsereOrdem({101, kHoje, "PE"});
}

void NicePlanetTest::EnderecoServico(const std::string& url) {
  db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = 7",
          {{"U", Variant(url)}});
}

std::vector<std::string> NicePlanetTest::Log() {
  std::vector<std::string> linhas;
  TQuery q;
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(
      "SELECT SITUACAO, CHAVE, IDENTIFICADOR FROM VORTA_MAT.INTEGRACAO_RECURSO_LOG "
      "ORDER BY ID_INTEGRACAO_RECURSO_LOG");
  q.Open();
  for (q.First(); !q.Eof(); q.Next())
    linhas.push_back(q.FieldByName("SITUACAO")->AsString() + "|" +
                     q.FieldByName("CHAVE")->AsString() + "|" +
                     q.FieldByName("IDENTIFICADOR")->AsString());
  return linhas;
}

}  // namespace vorta
