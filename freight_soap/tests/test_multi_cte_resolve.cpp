// "Resolve": the NF-e files given and linked, the CT-e and MDF-e fetched
// with their PDFs, and each authorised CT-e imported as an incoming note.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "freight_soap/tests/MultiCTeTest.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/Xml.h"
#include "platform/ui/Forms.h"

using namespace vorta;

namespace {

using Plataforma = PlataformaFretesStandIn;

class ResolveTest : public MultiCTeTest {
 protected:
  // Sends the romaneio as a closed load and runs "Resolve" once; each note
  // imported opens in its detail screen, which is closed.
  void EnviaEResolve(int importadas = 2) {
    for (int i = 0; i < importadas; ++i)
      ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([this](TF_Nota_Entrada_Detalhe_Novo& d) {
        notasAbertas.push_back(d.Nota()->FieldByName("CHAVE_ACESSO_NFE")->AsString());
        d.B_Sair->userClick();
      });
    AbreTela();
    tela->btnEnviarNFe->userClick();
    ASSERT_EQ(plataforma.Cargas().size(), 1u);
    tela->btnResolveNFe->userClick();
  }
  std::vector<std::string> notasAbertas;
};

// The UTF-16 text, low byte first, of a stream's bytes as UTF-8.
std::string DeUtf16(const std::string& bytes) {
  std::u16string t;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    t += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                               (static_cast<unsigned char>(bytes[i + 1]) << 8));
  return Utf16ToUtf8(t);
}

TEST_F(ResolveTest, TheNotesGoAndTheDocumentsComeBackAndEachCTeBecomesAnIncomingNote) {
  EnviaEResolve();
  // Each NF-e travels as the UTF-16 text of its file, then is linked by its
  // token to its order.
  auto arquivos = plataforma.Requisicoes("EnviarArquivoXMLNFe");
  ASSERT_EQ(arquivos.size(), 2u);
  XmlNode arquivo = XmlDocument::Parse(arquivos[0].Corpo).Root().Find("arquivo");
  ASSERT_TRUE(arquivo);
  EXPECT_EQ(DeUtf16(Base64Decode(arquivo.Text())), XmlNota(1001));
  auto vinculos = plataforma.Requisicoes("IntegrarNotasFiscais");
  ASSERT_EQ(vinculos.size(), 2u);
  EXPECT_NE(vinculos[1].Corpo.find("NFE-" + ChaveNota(1002)), std::string::npos);
  EXPECT_NE(vinculos[1].Corpo.find("Faturamento"), std::string::npos);
  auto cargas = plataforma.Cargas();
  EXPECT_EQ(cargas[0].CTes, 2);

  // The CT-e of each order, with its XML and PDF; the MDF-e of the load.
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || SUM(INTEGRADO) || ':' || MIN(CTE_SITUACAO) || ':' || "
                  "MIN(CTE_SERIE) || ':' || MIN(CTE_NUMERO) || ':' || MIN(TOKEN_NF) FROM "
                  "VORTA_VEN.ITEM_MULTICTE"),
            "2:2:A:1:100:NFE-" + ChaveNota(1001));
  auto cte =
      db.exec(
            "SELECT CTE_CHAVE_ACESSO, CTE_XML, CTE_PDF, CTE_DATA_EMISSAO FROM VORTA_VEN.ITEM_MULTICTE "
            "ORDER BY SEQUENCIAL_PEDIDO")
          .Rows;
  ASSERT_EQ(cte.size(), 2u);
  const std::string chave = cte[0][0].AsString();
  EXPECT_EQ(chave.size(), 44u);
  EXPECT_NE(cte[0][1].AsString().find("<chCTe>" + chave + "</chCTe>"), std::string::npos);
  const Bytes pdf = cte[0][2].AsBytes();
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 8), "%PDF-1.4");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", cte[0][3].AsDateTime()), "14/03/2024 00:00");
  auto mdfe = db.exec(
                    "SELECT MDFE_NUMERO, MDFE_SITUACAO, MDFE_PDF, SITUACAO_CARGA_MULTICTE FROM "
                    "VORTA_VEN.ROMANEIO_MULTICTE")
                  .Rows;
  ASSERT_EQ(mdfe.size(), 1u);
  EXPECT_EQ(mdfe[0][0].AsInteger(), 10);
  EXPECT_EQ(mdfe[0][1].AsString(), "A");
  EXPECT_FALSE(mdfe[0][2].AsBytes().empty());
  EXPECT_EQ(mdfe[0][3].AsString(), "AgImpressaoDocumentos");

  // Registered as received and imported: the carrier's CT-e, one note each.
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MIN(TIPO_CONSULTA) || ':' || MIN(WEBSERVICE_RETORNO) "
                  "|| ':' || MIN(CNPJ_EMITENTE) FROM VORTA_FIS.MDE_CONSULTARETORNO"),
            "2:CTE:Inserção Multi Cte:11.222.333/0001-81");
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MIN(ESPECIE) || ':' || MIN(CODIGO_FORNECEDOR) || ':' "
                  "|| MIN(VALOR_TOTAL) FROM VORTA_MAT.NOTA_ENTRADA"),
            "2:CTe:70:350");
  EXPECT_EQ(
      Texto("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '" + chave + "'"),
      "1");
  ASSERT_EQ(notasAbertas.size(), 2u);
  EXPECT_EQ(notasAbertas[0], chave);
  EXPECT_NE(TextoProgresso().find("Nota Fiscal de Entrada importada com sucesso."),
            std::string::npos)
      << TextoProgresso();
  EXPECT_FALSE(ImportacaoSilenciosa);
  EXPECT_FALSE(ImportacaoMultiCTe);
  // Unattended: the mapping screen tells the clerk nothing.
  EXPECT_FALSE(ui.wasShown("Dados Importados"));

  // The screen shows what came back.
  EXPECT_EQ(tela->edtSituacaoCarga->Text(), "Aguardando Impressão dos Documentos");
  EXPECT_EQ(tela->edtMDFeSituacao->Text(), "Autorizada");
  for (TButton* b :
       {tela->btnVisualizaCTe, tela->btnImprimeCTe, tela->btnVisualizaMDFe, tela->btnImprimeMDFe})
    EXPECT_TRUE(b->Enabled()) << b->Name();

  // Every call but the situation query is logged, concluded; the answers
  // with PDFs are not kept.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_MAT.INTEGRACAO_LOG WHERE SITUACAO <> 'Integração "
                  "Concluída'"),
            "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO IN "
                  "(92, 93)"),
            "4");
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MAX(JSON_RETORNO) FROM VORTA_MAT.INTEGRACAO_LOG "
                  "WHERE ID_INTEGRACAO_RECURSO IN (94, 95)"),
            "2: ");

  // A second run finds nothing new: no file sent again, no note imported
  // twice.
  tela->btnResolveNFe->userClick();
  EXPECT_EQ(plataforma.Requisicoes("EnviarArquivoXMLNFe").size(), 2u);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 2);
  EXPECT_EQ(db.count("VORTA_FIS.MDE_CONSULTARETORNO"), 2);
}

TEST_F(ResolveTest, WhatTheImportNeedsIsCheckedAndStopsTheRunOnTheOrdersRow) {
  struct Caso {
    const char* sql;
    std::string erro;
  };
  const Caso casos[] = {
      {"UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
       "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi "
       "Cte"},
      {"UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = 45366",
       "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"},
      {"UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = NULL",
       "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."},
      {"UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = NULL",
       "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
       "Financeira -> \"Conta Contábil\"."},
      {"UPDATE VORTA_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 1",
       "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
       "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
       "Financeira -> \"Objeto de Custo\"."},
  };
  EnviaEResolve();
  ASSERT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 2);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    db.exec(c.sql);
    db.exec("DELETE FROM VORTA_FIS.MDE_CONSULTARETORNO");
    db.exec("UPDATE VORTA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = NULL");
    tela->btnResolveNFe->userClick();
    // The first CT-e's order tells why, in the panel too, and it stays
    // registered; the second is not tried.
    const char* const kErro =
        "SELECT NVL(CTE_LOG_ERROS, '-') FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = ";
    EXPECT_EQ(Texto(std::string(kErro) + "701"), c.erro);
    EXPECT_EQ(Texto(std::string(kErro) + "702"), "-");
    EXPECT_NE(TextoProgresso().find("CTe 100: " + c.erro), std::string::npos);
    EXPECT_EQ(Texto("SELECT MIN(NNF) || ':' || COUNT(*) FROM VORTA_FIS.MDE_CONSULTARETORNO"),
              "100:1");
    // The next run passes over it and stops at the second.
    tela->RichProgresso->Lines.Clear();
    tela->btnResolveNFe->userClick();
    EXPECT_EQ(TextoProgresso().find("CTe 100: "), std::string::npos) << TextoProgresso();
    EXPECT_NE(TextoProgresso().find("CTe 101: " + c.erro), std::string::npos);
    EXPECT_EQ(Texto(std::string(kErro) + "702"), c.erro);
    EXPECT_EQ(db.count("VORTA_FIS.MDE_CONSULTARETORNO"), 2);
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 2);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = 45356");
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_CATEGORIA = 1, MULTICTE_CONTA_CONTABIL = 70");
    db.exec("UPDATE VORTA_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 0");
  }
}

TEST_F(ResolveTest, ACTeTheMappingRefusesIsToldOnItsRowAndTheOthersGoOn) {
  // No tax rule for the carrier's state: the mapping cannot save.
  db.exec("DELETE FROM VORTA_FIS.PARAMETRO_IMP_ENT_ICMS");
  EnviaEResolve(0);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
  auto erros =
      db.exec("SELECT CTE_LOG_ERROS FROM VORTA_VEN.ITEM_MULTICTE ORDER BY SEQUENCIAL_PEDIDO").Rows;
  ASSERT_EQ(erros.size(), 2u);
  for (const auto& e : erros) EXPECT_FALSE(e[0].IsNull());
  EXPECT_NE(TextoProgresso().find("Houveram inconsistências na importação da Nota Fiscal de "
                                  "Entrada."),
            std::string::npos);
  // Nothing of a half-saved note stays behind.
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_ENTRADA"), 0);
}

TEST_F(ResolveTest, ACTeWithoutAReadableXMLIsAFailureOnItsRowAndStaysRegistered) {
  // A first run that stops before any import: the CT-e are stored, none
  // imported (the first registered, taken out of the register again).
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
  EnviaEResolve(0);
  ASSERT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = 45356");
  db.exec("DELETE FROM VORTA_FIS.MDE_CONSULTARETORNO");
  const auto guardados =
      db.exec("SELECT SEQUENCIAL_PEDIDO, CTE_XML FROM VORTA_VEN.ITEM_MULTICTE").Rows;
  const std::string chave =
      Texto("SELECT CTE_CHAVE_ACESSO FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = 701");
  struct Caso {
    const char* nome;
    Variant xml;
    std::string inicio, fim;
  };
  const Caso casos[] = {
      {"none", Variant(),
       "Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!", ""},
      {"not a CT-e", Variant("<cteProc versao=\"2.00\"/>"),
       "Erro ao importar XML: ", " - Chave de Acesso: " + chave},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_VEN.ITEM_MULTICTE SET CTE_XML = :X", {{"X", c.xml}});
    // The platform does not answer the fetch: the run goes on with what it
    // stored before.
    plataforma.Programa("BuscarCTesPorCarga", Plataforma::Codigo(403, "Carga sem documentos."));
    tela->RichProgresso->Lines.Clear();
    tela->btnResolveNFe->userClick();
    const std::string erro =
        Texto("SELECT CTE_LOG_ERROS FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = 701");
    EXPECT_EQ(erro.rfind(c.inicio, 0), 0u) << erro;
    EXPECT_EQ(erro.size() >= c.fim.size() &&
                  erro.compare(erro.size() - c.fim.size(), c.fim.size(), c.fim) == 0,
              true)
        << erro;
    // Told as a failure, never as an imported note; registered, so the
    // next run passes over it.
    const std::string painel = TextoProgresso();
    EXPECT_NE(painel.find("Houveram inconsistências na importação da Nota Fiscal de Entrada."),
              std::string::npos)
        << painel;
    EXPECT_NE(painel.find("CTe 100: " + erro), std::string::npos) << painel;
    EXPECT_EQ(painel.find("Nota Fiscal de Entrada importada com sucesso."), std::string::npos)
        << painel;
    EXPECT_EQ(db.count("VORTA_FIS.MDE_CONSULTARETORNO"), 2);
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
    db.exec("DELETE FROM VORTA_FIS.MDE_CONSULTARETORNO");
  }
  // The application's own error handling is back after the imports.
  Application().Dispatch([] { throw Exception("depois da importação"); });
  EXPECT_EQ(takeErrors().size(), 1u);

  // With its XML back and out of the register the CT-e is imported and its
  // order's error cleared.
  for (const auto& g : guardados)
    db.exec("UPDATE VORTA_VEN.ITEM_MULTICTE SET CTE_XML = :X WHERE SEQUENCIAL_PEDIDO = :P",
            {{"X", g[1]}, {"P", g[0]}});
  for (int i = 0; i < 2; ++i)
    ui.onModal<TF_Nota_Entrada_Detalhe_Novo>(
        [](TF_Nota_Entrada_Detalhe_Novo& d) { d.B_Sair->userClick(); });
  tela->btnResolveNFe->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 2);
  EXPECT_EQ(Texto("SELECT COUNT(CTE_LOG_ERROS) FROM VORTA_VEN.ITEM_MULTICTE"), "0");
}

TEST_F(ResolveTest, ACTeWhosePayablesFailLeavesNoNoteAndStaysRegistered) {
  // The first CT-e's payable cannot be written (the error a full disk
  // gives); its note, items and taxes were already written in the save.
  sqlite3_exec(db.connection().Native(),
               "CREATE TRIGGER FALHA_TITULO BEFORE INSERT ON \"vorta_fin.titulo_pagar\" WHEN "
               "NEW.NUMERO_TITULO LIKE '100%' BEGIN SELECT RAISE(ABORT, 'database or disk is "
               "full'); END",
               nullptr, nullptr, nullptr);
  EnviaEResolve(1);
  const std::string primeira =
      Texto("SELECT CTE_CHAVE_ACESSO FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = 701");
  // No note of the first, which stays registered; its order and the panel
  // say why. The second went on.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '" +
                  primeira + "'"),
            "0");
  EXPECT_EQ(
      Texto("SELECT COUNT(*) FROM VORTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '" + primeira + "'"),
      "1");
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_ENTRADA"), 1);
  EXPECT_NE(Texto("SELECT CTE_LOG_ERROS FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = 701")
                .find("database or disk is full"),
            std::string::npos);
  EXPECT_NE(TextoProgresso().find("CTe 100: "), std::string::npos) << TextoProgresso();

  // The next run passes over it: it is left to the incoming-note screens.
  sqlite3_exec(db.connection().Native(), "DROP TRIGGER FALHA_TITULO", nullptr, nullptr, nullptr);
  tela->btnResolveNFe->userClick();
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '" +
                  primeira + "'"),
            "0");
  EXPECT_EQ(db.count("VORTA_FIS.MDE_CONSULTARETORNO"), 2);
  EXPECT_NE(Texto("SELECT CTE_LOG_ERROS FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = 701")
                .find("database or disk is full"),
            std::string::npos);
}

TEST_F(ResolveTest, ALinkRefusedStopsThePlatformSideAndTheNextRunLinksTheFileItKept) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  plataforma.Programa("IntegrarNotasFiscais", Plataforma::Codigo(403, "Pedido não encontrado."));
  tela->btnResolveNFe->userClick();
  // The first note's file went, its link was refused: no other note, no
  // fetch.
  EXPECT_EQ(plataforma.Requisicoes("EnviarArquivoXMLNFe").size(), 1u);
  EXPECT_TRUE(plataforma.Requisicoes("BuscarCTesPorCarga").empty());
  EXPECT_NE(TextoProgresso().find("Erro ao resolver a Carga. (\r\nCódigo Retorno: 403 Mensagem: "
                                  "Pedido não encontrado.\r\n)"),
            std::string::npos)
      << TextoProgresso();
  EXPECT_EQ(Texto("SELECT SUM(INTEGRADO) FROM VORTA_VEN.ITEM_MULTICTE"), "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MIN(CHAVE) FROM VORTA_MAT.INTEGRACAO_LOG WHERE "
                  "IDENTIFICADOR LIKE 'IntegrarNotasFiscais%' AND RESOLVE_INTEGRACAO = 1"),
            "1:701");

  // The platform keeps the file it was given (it answers 500 with its
  // token): nothing more is logged for it, and the link goes.
  for (int i = 0; i < 2; ++i)
    ui.onModal<TF_Nota_Entrada_Detalhe_Novo>(
        [](TF_Nota_Entrada_Detalhe_Novo& d) { d.B_Sair->userClick(); });
  tela->btnResolveNFe->userClick();
  EXPECT_EQ(plataforma.Requisicoes("EnviarArquivoXMLNFe").size(), 3u);
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || COUNT(DISTINCT CHAVE) FROM VORTA_MAT.INTEGRACAO_LOG "
                  "WHERE IDENTIFICADOR LIKE 'EnviarArquivoXMLNFe%'"),
            "2:2");
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG", "RESOLVE_INTEGRACAO = 1"), 0);
  EXPECT_EQ(Texto("SELECT SUM(INTEGRADO) || ':' || MIN(TOKEN_NF) FROM VORTA_VEN.ITEM_MULTICTE"),
            "2:NFE-" + ChaveNota(1001));
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 2);
}

TEST_F(ResolveTest, ABadAnswerOfAFetchIsShownAndLeavesTheRowsAsTheyWere) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  struct Caso {
    const char* nome;
    Plataforma::Comportamento resposta;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"malformed", Plataforma::Corpo("<s:Envelope><s:Body>"), "XML inválido"},
      {"fault", Plataforma::Falha("Erro interno do serviço"), "Erro interno do serviço"},
      {"no payload", Plataforma::SemObjeto(),
       "A resposta de BuscarCTesPorCarga não trouxe o Objeto esperado."},
      {"refused", Plataforma::Codigo(403, "Carga sem documentos."),
       "Código Retorno: 403 Mensagem: Carga sem documentos."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    plataforma.Programa("BuscarCTesPorCarga", c.resposta);
    tela->btnResolveNFe->userClick();
    EXPECT_NE(TextoProgresso().find(c.mensagem), std::string::npos) << TextoProgresso();
    EXPECT_NE(TextoProgresso().find("Erro ao resolver a Carga."), std::string::npos);
  }
  // The NF-e went on the first run; nothing fetched was stored.
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || SUM(INTEGRADO) || ':' || COUNT(CTE_NUMERO) FROM "
                  "VORTA_VEN.ITEM_MULTICTE"),
            "2:2:0");
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// An emission date the platform wrote in another form than the
// application's is no date: the fetch refuses its whole page, naming the
// document and the member, before anything of it is stored.
struct DataInvalida {
  const char* operacao;
  const char* data;
  int importadas;
  const char* mensagem;
  const char* guardado;  // CT-e stored : their letter : the MDF-e's number
};

class DataInvalidaTest : public ResolveTest, public ::testing::WithParamInterface<DataInvalida> {};

TEST_P(DataInvalidaTest, AnEmissionDateThatIsNoDateRefusesThePageNamingTheDocument) {
  const DataInvalida& c = GetParam();
  // The page the stand-in would give, with its last document's date changed.
  std::ifstream f(std::string(VORTA_SOURCE_DIR) + "/freight_soap/tests/envelopes/" + c.operacao +
                      ".resposta.xml",
                  std::ios::binary);
  std::string texto((std::istreambuf_iterator<char>(f)), {});
  const std::string datada = "<b:DataEmissao>14/03/2024 21:30:00</b:DataEmissao>";
  const size_t ultima = texto.rfind(datada);
  ASSERT_NE(ultima, std::string::npos);
  texto.replace(ultima, datada.size(),
                std::string("<b:DataEmissao>") + c.data + "</b:DataEmissao>");
  plataforma.Programa(c.operacao, Plataforma::Corpo(texto));

  EnviaEResolve(c.importadas);
  EXPECT_NE(TextoProgresso().find("Erro ao resolver a Carga."), std::string::npos);
  EXPECT_NE(TextoProgresso().find(c.mensagem), std::string::npos) << TextoProgresso();
  EXPECT_EQ(Texto("SELECT COUNT(I.CTE_NUMERO) || ':' || MIN(I.CTE_SITUACAO) || ':' || "
                  "MIN(R.MDFE_NUMERO) FROM VORTA_VEN.ITEM_MULTICTE I, VORTA_VEN.ROMANEIO_MULTICTE "
                  "R WHERE R.SEQUENCIAL_ROMANEIO = I.SEQUENCIAL_ROMANEIO"),
            c.guardado);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), c.importadas);
}

INSTANTIATE_TEST_SUITE_P(
    Documentos, DataInvalidaTest,
    ::testing::Values(
        // The second CT-e: the first, well dated, is not stored either, and
        // the run stops before the MDF-e.
        DataInvalida{"BuscarCTesPorCarga", "2024-03-14T21:30:00", 0,
                     "CTe 101: DataEmissao '2024-03-14T21:30:00' não é uma data e hora válida",
                     "0::"},
        // The CT-e came first and are stored and imported; the MDF-e is not.
        DataInvalida{"BuscarMDFesPorCarga", "31/02/2024 10:00:00", 2,
                     "MDFe 10: DataEmissao '31/02/2024 10:00:00' não é uma data e hora válida",
                     "2:A:"}),
    [](const ::testing::TestParamInfo<DataInvalida>& i) { return std::string(i.param.operacao); });

}  // namespace
