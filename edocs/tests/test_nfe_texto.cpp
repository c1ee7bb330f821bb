// The NF-e text file of invoiced notes: the file byte for byte, its stored
// copies, the notes that make no text and the run's failures.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edocs/nfe_text/U_NFe.h"
#include "edocs/nfe_text/U_NFe/Texto.h"
#include "edocs/nfe_text/U_NFe_Msg.h"
#include "edocs/tests/TextoNFeArquivo.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "frame/U_Preview.h"
#include "frame/tests/PlanCheck.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/os/Shell.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Two notes of one shipment in homologation, numbered from 500: the first
// with an accented, quoted client and texts past their widths, instalments
// and a carrier; the second with a reduced ICMS base, PIS and COFINS by
// rate, IPI and no carrier or instalments.
TEST_F(TextoNFeArquivo, TwoNotesOfAShipmentMakeOneFileByteForByte) {
  std::vector<double> chaves = NotasDoRomaneio(1, 2);
  const std::string longo(300, 'x');
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET RECUPERA_IPI = 1",
           "UPDATE VORTA_VEN.PARAMETROS SET CASA_DECIMAL_PESO_NFE = 2",
           // PIS and COFINS debited on the second note.
           "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
           "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
           "VALOR_IMPOSTO, OBSERVACAO) SELECT MAX(SEQUENCIAL_NOTA_SAIDA), 6101, 3, 1, 250, 1.65, "
           "4.13, 'PIS SOBRE FATURAMENTO MENSAL' FROM VORTA_MAT.NOTA_SAIDA",
           "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
           "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
           "VALOR_IMPOSTO) SELECT MAX(SEQUENCIAL_NOTA_SAIDA), 6101.1, 4, 1, 1250, 7.6, 19 FROM "
           "VORTA_MAT.NOTA_SAIDA",
           // The first note's own instalments; the second has none.
           "DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER",
           "DELETE FROM VORTA_FIN.TITULO_RECEBER",
           "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'AÇOUGUE \"BOI\" BOM Ü LTDA'",
           "UPDATE VORTA_MAT.NATUREZA_OPERACAO SET NOME = 'VENDA DE PRODUCAO DO "
           "ESTABELECIMENTO COM UM NOME QUE PASSA DOS SESSENTA CARACTERES'",
           "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES "
           "(7, 'REPRESENTANTE')",
           "UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7",
           "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
           "DATA_EMISSAO, DATA_VENCIMENTO, VALOR, PERCENTUAL_DESCONTO) VALUES "
           "(1, '000500-1', 45366, 45396, 125, 1)",
           "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
           "DATA_EMISSAO, DATA_VENCIMENTO, VALOR, PERCENTUAL_DESCONTO) VALUES "
           "(2, '000500-2', 45366, 45426, 125, 1)",
       })
    db.exec(sql);
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES = :O, OBSERVACOES_CORPO = 'Entregar "
      "na doca 3', QUANTIDADE_VOLUMES = 4, ESPECIE_VOLUMES = 'CAIXA', PESO_LIQUIDO = 10.126 "
      "WHERE SEQUENCIAL_NOTA_SAIDA = :N",
      {{"O", Variant("linha um\r\nlinha dois " + longo)}, {"N", Variant(chaves[0])}});
  for (int t : {1, 2})
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :N)",
        {{"T", Variant(t)}, {"N", Variant(chaves[0])}});
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = NULL WHERE "
      "SEQUENCIAL_NOTA_SAIDA = :N",
      {{"N", Variant(chaves[1])}});
  db.exec(
      "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '020', "
      "ALIQUOTA_REDUCAO = 10, MODALIDADE_BC_ICMS = 0, CODIGO_SITUACAO_TRIBUTARIA_PIS = '99', "
      "BASE_PIS = 250, ALIQUOTA_PIS = 1.65, VALOR_PIS = 4.13, "
      "CODIGO_SITUACAO_TRIBUTARIA_COF = '01', BASE_COFINS = 250, ALIQUOTA_COFINS = 7.6, "
      "VALOR_COFINS = 19, CODIGO_SITUACAO_TRIBUTARIA_IPI = '50', BASE_IPI = 250, "
      "ALIQUOTA_IPI = 5, VALOR_IPI = 12.5 WHERE SEQUENCIAL_NOTA_SAIDA = :N",
      {{"N", Variant(chaves[1])}});

  ui.expectDlg(mtInformation,
               "Arquivo NFe_500-501_VORTA_15032024100000(Romaneio_1).txt gerado com sucesso!\r"
               "Salvo em: " +
                   pasta.string());
  const std::string arquivo = Gera(chaves, 500);
  EXPECT_EQ(arquivo, (pasta / "NFe_500-501_VORTA_15032024100000(Romaneio_1).txt").string());

  // The issuer, the recipient and the item are the same on both notes.
  const std::string emitenteEItem =
      "C|FRIGORIFICO MODELO LTDA|FRIGORIFICO MODELO|123456789| | | |\r"
      "C02|11222333000181|\r"
      "C05|RODOVIA BR 050 KM 10|S/N| |DISTRITO INDUSTRIAL|3170107|Uberaba|MG|38000000|1058|"
      "BRASIL|3433330000|\r"
      "E|ACOUGUE  BOI  BOM \xDC LTDA|111222333444| |\r"
      "E02|33444555000181|\r"
      "E05|RUA DAS CARNES|45| |CENTRO|3550308|Sao Paulo|SP|01001000| | |1144445555|\r"
      "H|1| |\r"
      "I|9| |CARNE BOVINA DESOSSADA CONGELADA (10)|02023000| | |6101|KG|10.0000|25.0000|"
      "250.00| |KG|10.0000|25.0000| | | |\r"
      "M|\r";
  const std::string nota1 =
      "A|4.00|NFe31240311222333000181550010000000011000000016|\r"
      "B|31|000000001|VENDA DE PRODUCAO DO ESTABELECIMENTO COM UM NOME QUE PASSA D|0|55|1|500|"
      "2024-03-15|2024-03-15|1|3170107|1|1|6|2|1|3|2.0.1|\r" +
      emitenteEItem +
      "N|\r"
      "N02|0|00|3|250.00|12.00|30.00|\r"
      "O| | | | |999|\r"
      "O08|52|\r"
      "Q|\r"
      "Q04|07|\r"
      "S|\r"
      "S04|07|\r"
      "W|\r"
      "W02|250.00|30.00|0.00|0.00|250.00| | | | | | | | |250.00|\r"
      "X|0|\r"
      "X03|TRANSPORTES RAPIDOS|999888|AV DO TRANSPORTE 1|MG|UBERABA|\r"
      "X04|55555555000155|\r"
      "X18|ABC1D23|MG| |\r"
      "X26|4|CAIXA| | |10.130|10.000|\r"
      "X33|L-77|\r"
      "Y|\r"
      "Y02|500|250.00|5.00|245.00|\r"
      "Y07|000500-1|2024-04-14|125.00|\r"
      "Y07|000500-2|2024-05-14|125.00|\r"
      "Z|linha umlinha dois " +
      std::string(236, 'x') +
      "|Romaneio: 1. Nro pedido: 101. Nro lacre: L-77. Entregar na doca 3. Nat. Op.: 6101 Base "
      "Calc. Prod.: 250,00 Valor ICMS Prod.: 30,00 Aliq.: 12,00 ;  |\r";
  const std::string nota2 =
      "A|4.00|NFe31240311222333000181550010000000021000000021|\r"
      "B|31|000000002|VENDA DE PRODUCAO DO ESTABELECIMENTO COM UM NOME QUE PASSA D|0|55|1|501|"
      "2024-03-15|2024-03-15|1|3170107|1|1|1|2|1|3|2.0.1|\r" +
      emitenteEItem +
      "N|\r"
      "N04|0|20|0|10.00|225.00|12.00|27.00|\r"
      "O| | | | |999|\r"
      "O07|50|12.50|\r"
      "O10|250.00|5.00|\r"
      "Q|\r"
      "Q05|99|4.13|\r"
      "Q07|250.00|1.65|\r"
      "R|4.13|\r"
      "R02|250.00|1.65|\r"
      "S|\r"
      "S02|01|250.00|7.60|19.00|\r"
      "W|\r"
      "W02|250.00|30.00|0.00|0.00|250.00| | | | | |4.13|19.00| |250.00|\r"
      "X|0|\r"
      "X03| | | | | |\r"
      "X05| |\r"
      "X18|ABC1D23|MG| |\r"
      "X26| | | | |10.000|10.000|\r"
      "X33|L-77|\r"
      "Y|\r"
      "Y02| | | | |\r"
      "Z| |Romaneio: 1. Nro pedido: 102. Nro lacre: L-77. Nat. Op.: 6101 Base Calc. Prod.: "
      "250,00 Valor ICMS Prod.: 30,00 Aliq.: 12,00 ;  Nat. Op.: 6101 Base Calc. Prod.: 250,00 "
      "Valor PIS Prod.: 4,13 Aliq.: 1,65 PIS SOBRE FATURAMENT;  Nat. Op.: 6101.1 Base Calc. "
      "Prod.: 1.250,00 Valor COFINS Prod.: 19,00 Aliq.: 7,60 ;  |\r";
  EXPECT_EQ(Le(arquivo), "NOTA FISCAL|2|\r" + nota1 + nota2);

  // Each note keeps its own text, as the database holds texts.
  for (auto [chave, texto] : {std::pair{chaves[0], nota1}, std::pair{chaves[1], nota2}})
    EXPECT_EQ(db.value("SELECT NFE FROM VORTA_MAT.ARQUIVO_TEXTO_NFE WHERE "
                       "SEQUENCIAL_NOTA_SAIDA = :N",
                       {{"N", Variant(chave)}})
                  .AsString(),
              Cp1252ToUtf8("NOTA FISCAL|1|\r" + texto));
}

// The B record's number and which notes the emitter reads: in homologation
// every note, numbered from nfini when there is one; in production only
// notes of categories with fiscal validity, each with its own number.
TEST_F(TextoNFeArquivo, EnvironmentDecidesTheNumbersAndTheNotesRead) {
  std::vector<double> chaves = NotasDoRomaneio(1, 1);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 77");
  struct Caso {
    int ambiente;
    const char* semValidade;
    double nfini;
    const char* numero;  // the B record's nNF; empty: the note is not read
  } casos[] = {
      {2, "1", 500, "500"}, {2, "NULL", -1, "77"}, {1, "0", 500, "77"},
      {1, "1", -1, ""},     {1, "NULL", -1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.ambiente) + c.semValidade);
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    ParametroVendas("IDENTIFICACAO_AMBIENTE_NFE", std::to_string(c.ambiente));
    db.exec(std::string("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = ") +
            c.semValidade);
    std::vector<std::string> listadas;
    if (*c.numero)
      ui.expectDlg(mtInformation, "Arquivo NFe_").containing();
    else
      ui.onModal<TF_NFe_Msg>([&](TF_NFe_Msg& m) {
        listadas.push_back(m.StringGrid1->Items(0)->Caption);
        m.BitBtn_Ok->userClick();
      });
    const std::string arquivo = Gera(chaves, c.nfini);
    if (*c.numero) {
      const std::string texto = Le(arquivo);
      EXPECT_NE(texto.find("|55|1|" + std::string(c.numero) + "|2024-03-15|"), std::string::npos)
          << texto.substr(0, 200);
    } else {
      EXPECT_TRUE(arquivo.empty());
      EXPECT_EQ(listadas, std::vector<std::string>{"Nota: 000000077"});
    }
    ui.verifyAllConsumed();
  }
}

// Notes the queries cannot read (the company's postcode names no city, no
// tax line) make no text: no file, no success message, and the user gets
// their number, series and counterpart; a key that matches no note is
// listed nowhere. The hint panel opens and closes.
TEST_F(TextoNFeArquivo, NotesWithoutTextAreListedToTheUser) {
  std::vector<double> chaves = NotasDoRomaneio(1, 2);
  db.exec("DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
          {{"N", Variant(chaves[1])}});
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'SUPERMERCADO COM UM NOME BEM COMPRIDO "
      "DEMAIS LTDA'");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SERIE = '2'");
  db.exec("DELETE FROM VORTA_FIN.CEP WHERE CEP = '38000-000'");
  chaves.push_back(999999);
  std::vector<std::vector<std::string>> linhas;
  ui.onModal<TF_NFe_Msg>([&](TF_NFe_Msg& m) {
    EXPECT_EQ(m.Caption, "Atenção");
    EXPECT_EQ(m.Label1->Caption, "Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:");
    for (int i = 0; i < m.StringGrid1->Count(); ++i) {
      TListItem* l = m.StringGrid1->Items(i);
      linhas.push_back({l->Caption, l->SubItems[0].str(), l->SubItems[1].str()});
    }
    EXPECT_FALSE(m.Panel_Dica->Visible());
    m.BitBtn_Dica->userClick();
    EXPECT_TRUE(m.Panel_Dica->Visible());
    EXPECT_EQ(m.BitBtn_Dica->Caption, "Dica <<");
    EXPECT_EQ(m.Height, 370);
    m.BitBtn_Ok->userClick();
  });
  EXPECT_EQ(Gera(chaves, -1), "");
  const std::vector<std::string> destinatario = {
      "Destinatário: 10 - SUPERMERCADO COM UM NOME BEM COMPRI"};
  EXPECT_EQ(linhas, (std::vector<std::vector<std::string>>{
                        {"Nota: 000000001", "Série: 002", destinatario[0]},
                        {"Nota: 000000002", "Série: 002", destinatario[0]}}));
  EXPECT_TRUE(fs::is_empty(pasta));
  EXPECT_EQ(db.count("VORTA_MAT.ARQUIVO_TEXTO_NFE"), 0);
  // The requested keys stay under key 1 until the next run; key 2 lived for
  // the run only.
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 1"), 3);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 2"), 0);
}

// A folder that cannot be written, or none in the parameters, stops the run
// with the reason after the notes' stored copies are written; no file is
// left.
TEST_F(TextoNFeArquivo, AFolderThatCannotBeWrittenStopsTheRun) {
  std::vector<double> chaves = NotasDoRomaneio(1, 1);
  const std::string inexistente = (pasta / "nao_existe").string();
  struct Caso {
    Variant pasta;
    std::string inicio;  // the error's first words
  } casos[] = {
      {Variant(inexistente), "Não foi possível criar o arquivo " + inexistente + "/NFe_1-1_"},
      {Variant(), "Não foi possível criar o arquivo NFe_1-1_"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicio);
    db.exec("DELETE FROM VORTA_MAT.ARQUIVO_TEXTO_NFE");
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = :P", {{"P", c.pasta}});
    try {
      Gera(chaves, -1);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.inicio, 0), 0u) << e.what();
    }
    EXPECT_EQ(db.count("VORTA_MAT.ARQUIVO_TEXTO_NFE"), 1);
  }
  EXPECT_TRUE(fs::is_empty(pasta));
}

// A foreign client and a carrier registered as exempt: the recipient's
// document is blank and its town is abroad, the carrier's registration is
// one blank, and the destination country heads the additional text.
TEST_F(TextoNFeArquivo, ForeignClientAndExemptCarrier) {
  std::vector<double> chaves = NotasDoRomaneio(1, 1);
  for (const char* sql : {
           "INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (7, 1600, 'China')",
           "UPDATE VORTA_VEN.ENTIDADE SET ID_PAIS = 7 WHERE ID_ENTIDADE = 100",
           "UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX', CGC = NULL, CEP = NULL",
           "UPDATE VORTA_VEN.ENTIDADE SET INSCRICAO_ESTADUAL = 'ISENTO' WHERE ID_ENTIDADE = 101",
       })
    db.exec(sql);
  ui.expectDlg(mtInformation, "Arquivo NFe_").containing();
  std::string texto = Le(Gera(chaves, -1));
  for (const char* esperado : {
           "\rE03| |\r",
           "\rE05|RUA DAS CARNES|45| |CENTRO|9999999|Exterior|EX| |1600|CHINA|1144445555|\r",
           "\rX03|TRANSPORTES RAPIDOS| |AV DO TRANSPORTE 1|MG|UBERABA|\r",
           "\rZ| |Pais destino: CHINA. Romaneio: 1.",
       })
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

// The client's SUFRAMA registration is told while it is valid on the note's
// emission day (15/03/2024), and not once it has lapsed.
TEST_F(TextoNFeArquivo, TheSuframaRegistrationIsToldOnlyWhileValid) {
  std::vector<double> chaves = NotasDoRomaneio(1, 1);
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET SUFRAMA = '200123456'");
  for (auto [validade, contado] : {std::pair{45366.0, true}, std::pair{45365.0, false}}) {
    db.exec("UPDATE VORTA_FIN.CLIENTE SET DATA_VALIDADE_SUFRAMA = :V",
            {{"V", Variant(TDateTime(validade))}});
    ui.expectDlg(mtInformation, "Arquivo NFe_").containing();
    const std::string texto = Le(Gera(chaves, -1));
    EXPECT_EQ(texto.find("Cadastro SUFRAMA nro: 200123456 Validade: " +
                         FormatDateTime("dd/mm/yyyy", TDateTime(validade)) + ". ") !=
                  std::string::npos,
              contado)
        << texto;
  }
}

// An agricultural company's note that names the client's farm goes to the
// farm: its registration and address, the client's name.
TEST_F(TextoNFeArquivo, AnAgriculturalCompanysNoteGoesToTheFarm) {
  std::vector<double> chaves = NotasDoRomaneio(1, 1);
  db.exec(
      "INSERT INTO VORTA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, "
      "ENDERECO, CEP, CIDADE, UF, INSCRICAO_ESTADUAL, TELEFONE) VALUES (4, 10, 'FAZENDA "
      "BOA VISTA', 'ESTRADA DO CAPIM KM 4', '38000-000', 'UBERABA', 'MG', '001.234.567', "
      "'(34) 9999-0000')");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 4");
  for (const char* ramo : {"FRIG", "AGRI"}) {
    SCOPED_TRACE(ramo);
    db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = :R", {{"R", Variant(ramo)}});
    ui.expectDlg(mtInformation, "Arquivo NFe_").containing();
    const std::string texto = Le(Gera(chaves, -1));
    const bool agri = std::string(ramo) == "AGRI";
    EXPECT_NE(texto.find(agri ? "\rE|ACOUGUE BOI BOM LTDA|001234567| |\r"
                              : "\rE|ACOUGUE BOI BOM LTDA|111222333444| |\r"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find(agri ? "\rE05|ESTRADA DO CAPIM KM 4|SN| |Sem bairro|3170107|Uberaba|MG|"
                                "38000000| | |3499990000|\r"
                              : "\rE05|RUA DAS CARNES|45| |CENTRO|3550308|"),
              std::string::npos)
        << texto;
    fs::remove_all(pasta);
    fs::create_directories(pasta);
  }
}

// An incoming note of supplies: the supplier's entity is the recipient, the
// note enters (type 0, entry date), its category's document model is the
// model, PIS and COFINS are the credited ones, and there is no invoice; the
// stored copy goes with the incoming notes.
TEST_F(TextoNFeArquivo, AnIncomingSuppliesNoteIsWrittenFromItsOwnSources) {
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, "
           "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE) VALUES "
           "(400, 400, 'EMBALAGENS SUL LTDA', '77.888.999/0001-00', '555.666', 'AV DAS "
           "CAIXAS', '900', 'INDUSTRIAL', 'SAO PAULO', 'SP', '01001-000', '(11) 3000-1000')",
           "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) "
           "VALUES (40, 400, 'EMBALAGENS SUL LTDA')",
           "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, "
           "DESCRICAO) VALUES (1, '01', 'NOTA FISCAL MODELO 1')",
           "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
           "DESCRICAO, ID_MODELO_DOCUMENTO_EFD) VALUES (8, 'COMPRA DE EMBALAGENS', 1)",
           "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
           "(2101, 'COMPRA PARA INDUSTRIALIZACAO')",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, "
           "OBSERVACOES, OBSERVACOES_ADICIONAIS, PESO_LIQUIDO, PESO_BRUTO) VALUES (700, 1, 3321, "
           "'1', 45365, 45366, 40, 8, 100, 100, 'F', 'Pedido 55', 'Entregue na portaria', 12.5, "
           "13)",
           // Incoming notes show their weights by a parameter of their own.
           "UPDATE VORTA_VEN.PARAMETROS SET EXIBE_PESO_NFE_ENTRADA = 1",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_UND, UNIDADE_ENTRADA, VALOR_UNITARIO, "
           "CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS, "
           "BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE) VALUES (1, 700, 90, 50, "
           "5, 'UN', 2, 2101, '041', '50', 100, 1.65, 1.65)",
           "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, BASE_CALCULO, IMPOSTO_CREDITADO) "
           "VALUES (1, 700, 3, 100, 1.65)",
       })
    db.exec(sql);
  ui.expectDlg(mtInformation, "Arquivo NFe_3321-3321_").containing();
  Owned<TF_NFe> f(make<TF_NFe>(&Application(), "F_NFe"));
  f->gerarNFe({700}, 1, "ES", -1, 1);
  const std::string chave =
      db.value("SELECT VORTA_MAT.CHAVE_ACESSO_NFE(700, 'E') FROM DUAL").AsString();
  ASSERT_EQ(chave.size(), 44u);
  const std::string nota =
      "A|4.00|NFe" + chave + "|\r" +
      "B|31|000000700|COMPRA PARA INDUSTRIALIZACAO|0|01|1|3321|2024-03-14|2024-03-15|0|3170107|"
      "1|1|" +
      chave.substr(43) +
      "|2|1|3|2.0.1|\r"
      "C|FRIGORIFICO MODELO LTDA|FRIGORIFICO MODELO|123456789| | | |\r"
      "C02|11222333000181|\r"
      "C05|RODOVIA BR 050 KM 10|S/N| |DISTRITO INDUSTRIAL|3170107|Uberaba|MG|38000000|1058|"
      "BRASIL|3433330000|\r"
      "E|EMBALAGENS SUL LTDA|555666| |\r"
      "E02|77888999000100|\r"
      "E05|AV DAS CAIXAS|900| |INDUSTRIAL|3550308|Sao Paulo|SP|01001000| | |1130001000|\r"
      "H|1| |\r"
      "I|90| |CARNE (50)|00000000| | |2101|UN|50.0000|2.0000|100.00| |UN|50.0000|2.0000| | | |\r"
      "M|\r"
      "N|\r"
      "N06|0|41|\r"
      "Q|\r"
      "Q04|50|\r"
      "R|1.65|\r"
      "R02|100.00|1.65|\r"
      "S|\r"
      "S04|07|\r"
      "W|\r"
      "W02| | | | |100.00| | | | | |1.65| | |100.00|\r"
      "X|1|\r"
      "X03| | | | | |\r"
      "X05| |\r"
      "X18| | | |\r"
      "X26|5| | | |12.500|13.000|\r"
      "Z| |Entregue na portaria. Pedido 55|\r";
  EXPECT_EQ(Le(f->ArquivoGerado), "NOTA FISCAL|1|\r" + nota);
  EXPECT_EQ(db.value("SELECT NFE FROM VORTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE "
                     "SEQUENCIAL_NOTA_ENTRADA = 700")
                .AsString(),
            "NOTA FISCAL|1|\r" + nota);
}

// With the planner seeing a plant's tables, the run reads no large table
// whole: the notes, items, tax lines, titles and stored copies are sought.
TEST_F(TextoNFeArquivo, TheRunSeeksItsRowsAtPlantScale) {
  std::vector<double> chaves = NotasDoRomaneio(1, 2);
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  ui.expectDlg(mtInformation, "Arquivo NFe_").containing();
  SemVarreduras(db.connection(), grandes, {}, [&] { Gera(chaves, 500); });
}

// The ICMS, IPI, PIS and COFINS groups of an item by its situations.
TEST_F(TextoNFeArquivo, TaxGroupsFollowTheItemsSituations) {
  struct Caso {
    const char* colunas;  // the item's columns that differ from the base row
    const char* grupos;   // the records from N on
  } casos[] = {
      {"'010' CST_ICMS, 4 MOD_BC_ST, 0 PRED_BC_ST, 100 VBC_ST, 18 PICMS_ST, 3 VICMS_ST",
       "N|\rN03|0|10|3|250.00|12.00|30.00|4| | |100.00|18.00|3.00|\r"},
      {"'30' CST_ICMS", "N|\rN05|0|30| | | | | | |\r"},
      {"'041' CST_ICMS", "N|\rN06|0|41|\r"},
      {"NULL CST_ICMS", "N|\rN06|0|40|\r"},
      {"'060' CST_ICMS, 1 MOD_BC_ST, 80 VBC_ST", "N|\rN08|0|60|80.00|0.00|\r"},
      {"'090' CST_ICMS", "N|\rN10|0|90|3| |250.00|12.00|30.00| | | | | | |\r"},
      {"'002' CST_ICMS", "N|\rN06|0|02|\r"},
  };
  struct CasoPis {
    const char* colunas;
    const char* grupos;
  } pis[] = {
      {"'01' CST_PIS, '02' CST_COFINS",
       "Q|\rQ02|01|250.00|1.65|4.13|\rR|4.13|\rR02|250.00|1.65|\rS|\rS02|02|250.00|7.60|19.00|\r"},
      {"'03' CST_PIS, '03' CST_COFINS",
       "Q|\rQ03|03|10.0000|4.1300|4.13|\rR|4.13|\rR02|250.00|1.65|\rS|\rS03|03|10.0000|19.0000|"
       "19.00|\r"},
      {"NULL CST_PIS, '99' CST_COFINS", "Q|\rQ04|07|\rS|\rS05|99|19.00|\rS07|250.00|7.60|\r"},
      {"'49' CST_PIS, '06' CST_COFINS", "Q|\rQ04|49|\rR|4.13|\rR02|250.00|1.65|\rS|\rS04|06|\r"},
  };
  const std::string base =
      "'000' CST_ICMS, NULL MOD_BC, 250 VBC, 12 PICMS, 30 VICMS, 0 PRED_BC, NULL MOD_BC_ST, "
      "NULL PRED_BC_ST, NULL VBC_ST, NULL PICMS_ST, NULL VICMS_ST, NULL CST_IPI, NULL VIPI, "
      "NULL VBC_IPI, NULL PIPI, '07' CST_PIS, 250 VBC_PIS, 1.65 PPIS, 4.13 VPIS, 10 QBCPROD, "
      "'07' CST_COFINS, 250 VBC_COFINS, 7.6 PCOFINS, 19 VCOFINS, 10 QBCPROD_COFINS";
  // The case's columns replace the base row's of the same name.
  auto linha = [&](const std::string& colunas) {
    std::vector<std::string> partes = SeparaTexto(base, ",");
    for (const std::string& nova : SeparaTexto(colunas, ",")) {
      const std::string nome = nova.substr(nova.rfind(' ') + 1);
      for (std::string& p : partes)
        if (p.substr(p.rfind(' ') + 1) == nome) p = nova;
    }
    std::string sql = "SELECT ";
    for (size_t i = 0; i < partes.size(); ++i) sql += (i ? ", " : "") + partes[i];
    return AbreQuery(sql + " FROM DUAL");
  };
  nfe_texto::Parametros p;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.colunas);
    nfe_texto::Registros r;
    nfe_texto::GruposImpostos(r, *linha(c.colunas), p, false);
    EXPECT_EQ(r.texto().substr(0, r.texto().find("Q|")), c.grupos);
  }
  for (const CasoPis& c : pis) {
    SCOPED_TRACE(c.colunas);
    nfe_texto::Registros r;
    nfe_texto::GruposImpostos(r, *linha(c.colunas), p, false);
    EXPECT_EQ(r.texto().substr(r.texto().find("Q|")), c.grupos);
  }
}

// For the web emitter the run writes no file: the conference copy shows each
// note with its recipient, totals, instalments and items, and on Yes the
// emitter's page opens in the browser.
class ConferenciaNFe : public TextoNFeArquivo {
 protected:
  ConferenciaNFe() {
    Shell::SetRunner(&shell);
    ParametroVendas("TIPO_EMISSOR", "1");
    ParametroVendas("IMPRIME_DANFE_CONFERENCIA", "1");
    ParametroVendas("IP_NFE", "' 10.1.2.3 '");
    ParametroVendas("PORTA_NFE", "'8080 '");
  }
  ~ConferenciaNFe() override { Shell::SetRunner(nullptr); }
  // Runs the generator; answers the text of each conference copy shown.
  std::vector<std::string> Conferencias(const std::vector<double>& chaves) {
    std::vector<std::string> textos;
    LePreviews(textos);
    EXPECT_EQ(Gera(chaves, 500), "");
    return textos;
  }
  ShellRecorder shell;
};

TEST_F(ConferenciaNFe, TwoNotesAreShownForCheckingAndYesOpensTheWebEmitter) {
  std::vector<double> chaves = NotasDoRomaneio(1, 2);
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET FRETE = 12.5, VALOR_TOTAL = 262.5 WHERE "
      "SEQUENCIAL_NOTA_SAIDA = :N",
      {{"N", Variant(chaves[1])}});
  ui.expectDlg(mtConfirmation, "NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?")
      .reply(mrYes);
  const std::vector<std::string> textos = Conferencias(chaves);
  ASSERT_EQ(textos.size(), 1u);
  const std::string& t = textos[0];
  auto vezes = [&t](const std::string& parte) {
    int n = 0;
    for (size_t p = t.find(parte); p != std::string::npos; p = t.find(parte, p + 1)) ++n;
    return n;
  };
  // A page per note, each with its own instalment, item and totals.
  EXPECT_EQ(vezes("\f"), 2);
  EXPECT_EQ(vezes("DANFE para Conferência"), 2);
  EXPECT_EQ(vezes("33.444.555/0001-81"), 2);
  EXPECT_EQ(vezes("RUA DAS CARNES,45"), 2);
  EXPECT_EQ(vezes("PAGAMENTO A VISTA"), 2);
  EXPECT_EQ(vezes("1-Emitente"), 2);
  EXPECT_EQ(vezes("15/03/2024"), 6);  // issue, exit and due date of each note
  EXPECT_EQ(vezes("1-1 "), 1);
  EXPECT_EQ(vezes("2-1 "), 1);
  // The description's column holds no more of it than this.
  EXPECT_EQ(vezes("CARNE BOVINA DESOSSADA CONGELA"), 2);
  EXPECT_EQ(vezes("0202.30.00"), 2);
  EXPECT_EQ(vezes("12,50"), 1);
  EXPECT_EQ(vezes("262,50"), 1);
  EXPECT_EQ(vezes("30,00"), 4);  // the ICMS of each note and of its item
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_EQ(shell.Calls[0], (ArgumentVector{"xdg-open", "http://10.1.2.3:8080/vorta-nfe/"}));
  EXPECT_EQ(db.count("VORTA_MAT.ARQUIVO_TEXTO_NFE"), 0);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 2"), 0);
}

// The copy only when the parameters ask for it and notes were read; the
// question only for the web emitter; No opens nothing.
TEST_F(ConferenciaNFe, TheQuestionOnlyWhenTheWebEmitterHasNotesToCheck) {
  std::vector<double> chaves = NotasDoRomaneio(1, 1);
  struct Caso {
    const char *emissor, *conferencia, *ambiente;
    size_t copias;
    bool pergunta;
  } casos[] = {
      {"1", "1", "2", 1, true},   // answered No
      {"1", "0", "2", 0, false},  // no copy asked for
      {"2", "1", "2", 1, false},  // the file's emitter: the copy, no question
      {"1", "1", "1", 0, false},  // production: no note read
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.emissor) + c.conferencia + c.ambiente);
    ParametroVendas("TIPO_EMISSOR", c.emissor);
    ParametroVendas("IMPRIME_DANFE_CONFERENCIA", c.conferencia);
    ParametroVendas("IDENTIFICACAO_AMBIENTE_NFE", c.ambiente);
    if (std::string(c.emissor) == "2") ui.expectDlg(mtInformation, "Arquivo NFe_").containing();
    if (c.pergunta)
      ui.expectDlg(mtConfirmation, "NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?")
          .reply(mrNo);
    Owned<TF_NFe> f(make<TF_NFe>(&Application(), "F_NFe"));
    size_t copias = 0;
    ui.onModal<TF_Preview>(
        [&](TF_Preview& p) {
          ++copias;
          p.B_Sair->userClick();
        },
        true);
    f->gerarNFe(chaves, 1, "F", -1, 1);
    EXPECT_EQ(copias, c.copias);
    EXPECT_TRUE(shell.Calls.empty());
  }
}

TEST_F(ConferenciaNFe, TheCopySeeksItsRowsAtPlantScale) {
  std::vector<double> chaves = NotasDoRomaneio(1, 1);
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  ui.expectDlg(mtConfirmation, "NF-e(s) gerada(s) com sucesso!").containing().reply(mrNo);
  SemVarreduras(db.connection(), grandes, {}, [&] { EXPECT_EQ(Conferencias(chaves).size(), 1u); });
}

// The emitter's address comes from the parameters: text that does not make
// a web address never reaches the browser.
TEST_F(ConferenciaNFe, AnAddressThatIsNotAWebAddressOpensNothing) {
  std::vector<double> chaves = NotasDoRomaneio(1, 1);
  ParametroVendas("IP_NFE", "'x --new-window file:///etc/passwd'");
  ui.expectDlg(mtConfirmation, "NF-e(s) gerada(s) com sucesso!").containing().reply(mrYes);
  try {
    Conferencias(chaves);
    ADD_FAILURE() << "the run did not stop";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Não foi possível abrir o emissor de NF-e"),
              std::string::npos);
  }
  EXPECT_TRUE(shell.Calls.empty());
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 2"), 0);
}

}  // namespace
}  // namespace vorta
