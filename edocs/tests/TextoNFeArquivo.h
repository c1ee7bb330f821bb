#pragma once
// The fixture of the NF-e text file's tests: a folder of its own for each
// test, the towns and postcodes of the company and its client, the
// parameters of a text emitter in homologation, and helpers that invoice a
// romaneio's notes for the text, run the generator and read a file.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "edocs/nfe_text/U_NFe.h"
#include "edocs/tests/EdocsTest.h"

namespace vorta {

namespace fs = std::filesystem;

class TextoNFeArquivo : public EdocsTest {
 protected:
  TextoNFeArquivo() {
    pasta = fs::temp_directory_path() /
            ("nfe_texto_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    for (const char* sql : {
             "UPDATE VORTA_MAT.ESTADO SET CODIGO_IBGE = 31 WHERE UF = 'MG'",
             "UPDATE VORTA_MAT.ESTADO SET CODIGO_IBGE = 35 WHERE UF = 'SP'",
             "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
             "VALUES (1, 'UBERABA', 'MG', 3170107)",
             "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
             "VALUES (2, 'SÃO PAULO', 'SP', 3550308)",
             "INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38000-000', 1)",
             "INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01001-000', 2)",
             "UPDATE VORTA_FIN.CLIENTE SET CGC = '33.444.555/0001-81', TIPO_PESSOA = 'J', "
             "INSCRICAO_ESTADUAL = '111.222.333.444', ENDERECO = 'RUA DAS CARNES', "
             "BAIRRO = 'CENTRO', CIDADE = 'SAO PAULO', UF = 'SP', CEP = '01001-000', "
             "TELEFONE = '(11) 4444-5555'",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
             "(6101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO')",
         })
      db.exec(sql);
    ParametroVendas("TIPO_EMISSOR", "2");
    ParametroVendas("IDENTIFICACAO_AMBIENTE_NFE", "2");
    ParametroVendas("VERSAO_PROCESSO_EMISSAO_NFE", "'2.0.1'");
    ParametroVendas("EXIBE_PESO_NFE_SAIDA", "1");
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = :P",
            {{"P", Variant(pasta.string())}});
  }
  ~TextoNFeArquivo() override { fs::remove_all(pasta); }

  // Invoices romaneio `numero` and gives its notes what the text reads:
  // operation 6101 on the items and one ICMS line each.
  std::vector<double> NotasDoRomaneio(int numero, int pedidos) {
    Fatura(numero, pedidos);
    std::vector<double> chaves;
    for (const auto& l : db.exec("SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE "
                                 "SEQUENCIAL_ROMANEIO = :R ORDER BY SEQUENCIAL_NOTA_SAIDA",
                                 {{"R", Variant(numero)}})
                             .Rows)
      chaves.push_back(l[0].AsFloat());
    for (double c : chaves) {
      db.exec(
          "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_NATUREZA_OPERACAO = 6101, "
          "CODIGO_SITUACAO_TRIBUTARIA = '000', ALIQUOTA_ICMS = 12 "
          "WHERE SEQUENCIAL_NOTA_SAIDA = :N",
          {{"N", Variant(c)}});
      db.exec(
          "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
          "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
          "VALOR_IMPOSTO) VALUES (:N, 6101, 1, 1, 250, 12, 30)",
          {{"N", Variant(c)}});
    }
    return chaves;
  }

  // Runs the generator as the invoicing screen does.
  std::string Gera(const std::vector<double>& chaves, double nfini) {
    return Gera(chaves, "F", nfini);
  }
  // The same for notes of another kind, as their screens do.
  std::string Gera(const std::vector<double>& chaves, const std::string& tipo, double nfini) {
    Owned<TF_NFe> f(make<TF_NFe>(&Application(), "F_NFe"));
    f->gerarNFe(chaves, static_cast<int>(chaves.size()), tipo, nfini, 1);
    return f->ArquivoGerado;
  }

  static std::string Le(const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  fs::path pasta;
};

}  // namespace vorta
