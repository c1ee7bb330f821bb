#pragma once
// The earlier XML import's fixture: the earlier screens' companies and
// parties, company 1 as the recipient of the sample documents (its CGC
// written with punctuation, as the register keeps it), the supplier of the
// sample NF-e and the carrier of the sample CT-e, the company's XML-server
// settings pointing at the document manager's stand-in, and the dialog the
// list keeps.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"

namespace vorta {

class ImportacaoXMLAnteriorTest : public EarlierTest {
 protected:
  static constexpr const char* kSenha = "s3gr&do:x=1";
  static constexpr const char* kChave400 = "35261212345678000195550010000123451123456789";

  ImportacaoXMLAnteriorTest() {
    pasta = std::filesystem::path(std::getenv("TMPDIR")) /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(pasta);
    setenv("VORTA_KEYSTORE", (pasta / "registro.ini").c_str(), 1);
    manager.AceitaConta({"98765432000110", "7", "xmluser", kSenha});
    db.exec("UPDATE VORTA_FIS.EMPRESA SET CGC = '98.765.432/0001-10' WHERE CODIGO_EMPRESA = 1");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF) VALUES "
        "(300, 300, 'INSUMOS DO CAMPO', '12345678000195', 'SP'), "
        "(310, 310, 'TRANSPORTES RAPIDO OESTE', '11222333000181', 'MS')");
    db.exec(
        "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, SITUACAO) "
        "VALUES (7, 300, 'INSUMOS DO CAMPO', 'A'), (70, 310, 'TRANSPORTES RAPIDO OESTE', 'A')");
    db.exec(
        "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, "
        "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR, IDENTIFICACAO_AMBIENTE_NFE) VALUES "
        "(1, '127.0.0.1', " +
        std::to_string(manager.Porta()) + ", '7', 'xmluser', '" + kSenha + "', '|', 1)");
    F_Dados_XML = dialogo = make<TF_Dados_XML>(&Application(), "F_Dados_XML");
  }
  ~ImportacaoXMLAnteriorTest() override {
    unsetenv("VORTA_KEYSTORE");
    std::error_code e;
    std::filesystem::remove_all(pasta, e);
  }
  void TearDown() override {
    if (dialogo) dialogo->Free();
    dialogo = nullptr;
    F_Dados_XML = nullptr;
    EarlierTest::TearDown();
  }

  static std::string Amostra(const std::string& nome) {
    std::ifstream f(std::string(VORTA_SOURCE_DIR) + "/incoming/xml/tests/dados/" + nome,
                    std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string Escreve(const std::string& nome, const std::string& texto) {
    std::ofstream(pasta / nome, std::ios::binary) << texto;
    return (pasta / nome).string();
  }

  std::filesystem::path pasta;
  edoc::ManagerEdocStandIn manager;
  TF_Dados_XML* dialogo{};
};

}  // namespace vorta
