// The XML source dialog: an NF-e fetched by key from the document manager's
// stand-in, a CT-e from a file or from a folder, each bound and checked
// before its mapping form is opened, and the folder file moved only when
// the mapping form says the note is saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "frame/tests/FrameTest.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Files.h"
#include "platform/os/KeyStore.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// The password holds &, : and =, characters that would break an address or a user:password pair if
// it were joined in without care.
constexpr const char* kSenha = "s3gr&do:x=1";
// Both keys have 44 characters. This one contains the CNPJ of supplier 7 and the number 12345 that
// the duplicate case stores.
constexpr const char* kChave400 = "35261212345678000195550010000123451123456789";
constexpr const char* kChaveCTe = "50261111222333000181570010000098761000098765";

// Reads a sample byte for byte, in binary mode, so that tests can compare whole documents for
// equality. A missing sample comes back as empty text, not as an error.
std::string Amostra(const std::string& nome) {
  std::ifstream f(std::string(VORTA_SOURCE_DIR) + "/incoming/xml/tests/dados/" + nome,
                  std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The dialog with the mapping forms replaced by a record of what each
// would have been handed.
class DialogoRegistrado : public TF_Dados_XML_Novo {
 public:
  using TF_Dados_XML_Novo::TF_Dados_XML_Novo;
  // Empty means that no mapping form was asked for. A test that imports again after a success
  // resets it first, while Documento keeps its old content, so check this before reading
  // Documento.
  std::optional<std::string> Formulario;
  TDocumentoXMLImportado Documento;

 protected:
  void AbreMapeamento(const std::string& f, const TDocumentoXMLImportado& d) override {
    Formulario = f;
    Documento = d;
  }
};

class DadosXML : public FrameTest {
 protected:
  DadosXML() {
    // A folder named after the test keeps the files of different tests apart. TMPDIR must be set
    // in the environment.
    pasta = fs::path(std::getenv("TMPDIR")) /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(pasta);
    // Sends the remembered import path to a file of this test; the destructor removes the variable
    // so that later tests do not inherit it.
    setenv("VORTA_KEYSTORE", (pasta / "registro.ini").c_str(), 1);
    manager.AceitaConta({"98765432000110", "7", "xmluser", kSenha});
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, CGC, UF) VALUES (1, '98765432000110', 'MS')");
    InsereParametros();
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF) VALUES "
        "(300, 'INSUMOS DO CAMPO', '12345678000195', 'SP'), "
        "(301, 'QUIMICA LIMPEZA', '87654321000155', 'PR'), "
        "(302, 'CASA DO PECO', '11444777000161', 'MS')");
    db.exec(
        "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) "
        "VALUES (7, 300, 'INSUMOS DO CAMPO'), (8, 301, 'QUIMICA LIMPEZA'), (9, 302, 'CASA')");
    F_Dados_XML_Novo = dialogo = make<DialogoRegistrado>(&Application(), "F_Dados_XML_Novo");
  }
  ~DadosXML() override { unsetenv("VORTA_KEYSTORE"); }

  void InsereParametros() {
    db.exec("DELETE FROM VORTA_NFE.PARAMETROS");
    db.exec(
        "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, "
        "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR, IDENTIFICACAO_AMBIENTE_NFE) VALUES "
        "(1, '127.0.0.1', " +
        std::to_string(manager.Porta()) + ", '7', 'xmluser', '" + kSenha + "', '|', 1)");
  }

  // Opens the dialog for company 1 and lets `pessoa` work it.
  void Abre(const std::function<void(DialogoRegistrado&)>& pessoa) {
    // The script is registered first because ImportaXML shows the dialog modally and returns once
    // the script has run. The Close is what lets that modal call end.
    ui.onModal<DialogoRegistrado>([&](DialogoRegistrado& d) {
      pessoa(d);
      d.Close();
    });
    dialogo->ImportaXML(nullptr, 1);
  }
  void ImportaNFe(const std::string& chave) {
    Abre([&](DialogoRegistrado& d) {
      d.edt_ChaveAcesso->SetText(chave);
      d.B_Importa->userClick();
    });
  }
  // The stream is a temporary, closed at the end of its statement, so the text is written out
  // before the path is returned.
  std::string Escreve(const std::string& nome, const std::string& texto) {
    std::ofstream(pasta / nome, std::ios::binary) << texto;
    return (pasta / nome).string();
  }

  fs::path pasta;
  edoc::ManagerEdocStandIn manager;
  DialogoRegistrado* dialogo = nullptr;
};

TEST_F(DadosXML, NFeByKeyReachesTheMappingFormOfItsLayout) {
  manager.XmlFornecedor(kChave400, Amostra("nfe_400.xml"));
  ImportaNFe(kChave400);
  ASSERT_TRUE(dialogo->Formulario);
  EXPECT_EQ(*dialogo->Formulario, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
  const auto& d = dialogo->Documento;
  EXPECT_EQ(d.Especie, "NFE");
  EXPECT_EQ(d.Versao, "4.00");
  EXPECT_EQ(d.ChaveAcesso, kChave400);
  EXPECT_EQ(d.codigo_fornecedor, 7);
  EXPECT_EQ(d.UfEmpresa, "MS");
  EXPECT_EQ(d.CNPJEmitente, "12345678000195");
  EXPECT_EQ(d.CNPJDestinatario, "98765432000110");
  EXPECT_EQ(d.Texto, Amostra("nfe_400.xml"));

  // Asked with the company's XML-server login as basic authentication, the
  // password never in the address.
  auto pedidos = manager.Requisicoes("nfe", "xml");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Consulta.at("ChaveNota"), kChave400);
  EXPECT_EQ(pedidos[0].Consulta.at("grupo"), "7");
  EXPECT_EQ(pedidos[0].Consulta.at("cnpj"), "98765432000110");
  EXPECT_EQ(pedidos[0].Cabecalhos.at("authorization").rfind("Basic ", 0), 0u);
  // The fragment stops before the password's first &, so it would be found even in a value that
  // had been cut there or had its signs escaped.
  for (const auto& [n, v] : pedidos[0].Consulta) EXPECT_EQ(v.find("s3gr"), std::string::npos) << n;
  EXPECT_EQ(dialogo->ServerURL, "http://127.0.0.1:" + std::to_string(manager.Porta()));
}

// A document is never taken for the manager's error answer, whatever its
// texts say; and what the clerk types stays inside the key's value.
TEST_F(DadosXML, DocumentTextsAndTypedKeyChangeNothingOfTheRequest) {
  std::string nfe = Amostra("nfe_400.xml");
  // 14 is the length of the text taken out. If the sample lost that text, find would give npos and
  // replace would throw, so the test could not pass by accident.
  nfe.replace(nfe.find("ENTREGA DOCA 3"), 14, "NOTIFY EXCEPTION: DOCA 3");
  manager.XmlFornecedor(kChave400, nfe);
  ImportaNFe(kChave400);
  ASSERT_TRUE(dialogo->Formulario);
  EXPECT_EQ(dialogo->Documento.Texto, nfe);

  ui.expectDlg(mtWarning, "Nota Fiscal não encontrada!").containing();
  ui.expectBox("Nota Fiscal não encontrada!").containing();
  dialogo->Formulario.reset();
  // 35 digits plus the 9 characters of &grupo=9# make 44, the length the key edit takes.
  // Unescaped, the & would end the key and add a second grupo, and the # would cut off the rest;
  // the checks below want the text back whole and grupo still 7.
  const std::string digitada = "35261212345678000195550010000123451&grupo=9#";
  ImportaNFe(digitada);
  takeErrors();
  EXPECT_FALSE(dialogo->Formulario);
  auto pedido = manager.Requisicoes("nfe", "xml").back();
  EXPECT_EQ(pedido.Consulta.at("ChaveNota"), digitada);
  EXPECT_EQ(pedido.Consulta.at("grupo"), "7");
}

// The manager's answer may carry its field delimiter around the document:
// every "|" goes before the document is read.
TEST_F(DadosXML, TheManagersDelimitersAreDroppedFromTheDocument) {
  manager.XmlFornecedor(kChave400, "|" + Amostra("nfe_400.xml") + "|");
  ImportaNFe(kChave400);
  ASSERT_TRUE(dialogo->Formulario);
  EXPECT_EQ(*dialogo->Formulario, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
  EXPECT_EQ(dialogo->Documento.Texto, Amostra("nfe_400.xml"));
}

TEST_F(DadosXML, EachNFeLayoutOpensItsOwnForm) {
  struct Caso {
    const char* arquivo;
    const char* chave;
    const char* formulario;
    double fornecedor;
  } casos[] = {
      {"nfe_200.xml", "50130311444777000161550010000000781000000786",
       "TF_Nota_Entrada_DE_PARA_Produtos", 9},
      {"nfe_310.xml", "41170987654321000155550020000004561000004567",
       "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", 8},
  };
  for (const auto& c : casos) {
    manager.XmlFornecedor(c.chave, Amostra(c.arquivo));
    // Without the reset, the form recorded for the case before would satisfy the assertion below.
    dialogo->Formulario.reset();
    ImportaNFe(c.chave);
    ASSERT_TRUE(dialogo->Formulario) << c.arquivo;
    EXPECT_EQ(*dialogo->Formulario, c.formulario);
    EXPECT_EQ(dialogo->Documento.codigo_fornecedor, c.fornecedor);
  }
}

TEST_F(DadosXML, NFeRefusalsOpenNoForm) {
  const std::string nfe = Amostra("nfe_400.xml");
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::function<void()> espera;
  } casos[] = {
      {"no key", [] {},
       [&] {
         ui.expectDlg(mtWarning, "É necessário informar uma chave de acesso! Por favor Verifique!");
       }},
      {"unknown key", [&] {},
       [&] {
         ui.expectDlg(mtWarning, "Nota Fiscal não encontrada!").containing();
         ui.expectBox("Nota Fiscal não encontrada!")
             .containing()
             .withCaption("Erro ao importar XML");
       }},
      {"already entered",
       [&] {
         manager.XmlFornecedor(kChave400, nfe);
         db.exec(std::string("INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, "
                             "CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE) VALUES "
                             "(1, 1, 12345, 45366, '") +
                 kChave400 + "')");
       },
       [&] {
         ui.expectDlg(mtError,
                      "Uma nota de entrada com esta chave de acesso já existe cadastrada no "
                      "sistema\r\n\r\nDocumento: 12345")
             .containing();
       }},
      {"another recipient in production",
       [&] {
         // The note of the case before has to go, or its duplicate message could come up in place
         // of this one. The company's new CNPJ then needs its own account, since the request names
         // the company by CNPJ.
         db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
         db.exec("UPDATE VORTA_FIS.EMPRESA SET CGC = '98765432000200'");
         manager.AceitaConta({"98765432000200", "7", "xmluser", kSenha});
       },
       [&] {
         ui.expectBox("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.")
             .withCaption("Erro");
       }},
      {"unknown supplier",
       [&] {
         // Puts the matching CNPJ back, so that the recipient check passes and the missing
         // supplier is what stops the import.
         db.exec("UPDATE VORTA_FIS.EMPRESA SET CGC = '98765432000110'");
         db.exec("DELETE FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 7");
       },
       [&] { ui.expectBox("Fornecedor não cadastrado").withCaption("Importação XML"); }},
      {"hostile document",
       [&] {
         // Text before nfeProc is cut off because an XML declaration is not allowed after a
         // DOCTYPE.
         manager.XmlFornecedor(kChave400,
                               "<!DOCTYPE nfeProc [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                                   nfe.substr(nfe.find("<nfeProc")));
       },
       [&] {
         ui.expectBox("XML com declaração DOCTYPE não é aceito.")
             .withCaption("Erro ao importar XML");
       }},
      {"unknown layout",
       [&] {
         std::string v5 = nfe;
         // Changes every occurrence, 13 being the length of the attribute with its quotes. The
         // loop ends because the replacement no longer matches the search.
         for (auto p = v5.find("versao=\"4.00\""); p != std::string::npos;
              p = v5.find("versao=\"4.00\""))
           v5.replace(p, 13, "versao=\"5.00\"");
         manager.XmlFornecedor(kChave400, v5);
       },
       [&] {
         ui.expectDlg(mtWarning,
                      "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do "
                      "layout da NFe!");
       }},
  };
  for (const auto& c : casos) {
    c.prepara();
    c.espera();
    dialogo->Formulario.reset();
    // Two blanks stand for no key, which also checks that white space does not count as one.
    ImportaNFe(std::string(c.nome) == "no key" ? "  " : kChave400);
    EXPECT_FALSE(dialogo->Formulario) << c.nome;
    takeErrors();
  }
  // The one note was inserted by the duplicate case and deleted by the next; zero shows that no
  // refusal stored another.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// The register keeps the company's CNPJ with its punctuation and the
// document names its recipient in digits: in production the two are the
// same company when their digits are.
TEST_F(DadosXML, TheRecipientIsTheCompanyWhenTheirDigitsAgree) {
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CGC = '98.765.432/0001-10'");
  manager.XmlFornecedor(kChave400, Amostra("nfe_400.xml"));
  ImportaNFe(kChave400);
  ASSERT_TRUE(dialogo->Formulario);
  EXPECT_EQ(dialogo->Documento.codigo_fornecedor, 7);
}

// A document that declares no layout version is taken for the version read
// before, as the dialog always did; the reader still refuses it, so no form
// opens on it.
TEST_F(DadosXML, AVersionlessNFeKeepsTheEarlierVersionAndIsStillRefused) {
  const std::string nfe = Amostra("nfe_400.xml");
  manager.XmlFornecedor(kChave400, nfe);
  // This first import is what leaves 4.00 behind as the earlier version; the retornaVersao check
  // below depends on it.
  ImportaNFe(kChave400);
  ASSERT_TRUE(dialogo->Formulario);
  std::string semVersao = nfe;
  for (auto p = semVersao.find(" versao=\"4.00\""); p != std::string::npos;
       p = semVersao.find(" versao=\"4.00\""))
    semVersao.erase(p, 14);
  EXPECT_EQ(dialogo->retornaVersao(semVersao, "NFE"), "4.00");
  manager.XmlFornecedor(kChave400, semVersao);
  dialogo->Formulario.reset();
  ui.expectBox("Versão de XML não suportada!").containing().withCaption("Erro ao importar XML");
  ImportaNFe(kChave400);
  EXPECT_FALSE(dialogo->Formulario);
  takeErrors();
}

TEST_F(DadosXML, TheTextNormaliserDropsAccentsAndSigns) {
  // & and # become e, $ becomes s and @ becomes a; °, º, ª, ~ and * vanish, and blanks at both
  // ends are trimmed. So #1 $50 gives e1 s50. Ñ passes through unchanged, unlike the Ç and Ú
  // beside it.
  const std::pair<const char*, const char*> casos[] = {
      {"  São João & Cia. #1 $50 @ 10° ~ ", "Sao Joao e Cia. e1 s50 a 10"},
      {"AÇÚCAR ÿ Ñ", "ACUCAR y Ñ"},
      {"nº 12ª*", "n 12"},
  };
  for (auto [texto, esperado] : casos) EXPECT_EQ(dialogo->retiraCaracteres(texto), esperado);
}

TEST_F(DadosXML, HomologationDoesNotCompareTheRecipient) {
  // The company's CNPJ differs from the document's recipient just as in the production refusal
  // above; the environment value 2 is the difference that lets the import through.
  db.exec("UPDATE VORTA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 2");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CGC = '98765432000200'");
  manager.AceitaConta({"98765432000200", "7", "xmluser", kSenha});
  manager.XmlFornecedor(kChave400, Amostra("nfe_400.xml"));
  ImportaNFe(kChave400);
  EXPECT_TRUE(dialogo->Formulario);
}

// ImportaXML is called directly, without a script for the dialog, because the exception has to
// come before anything is shown.
TEST_F(DadosXML, MissingManagerSettingsStopBeforeTheDialogOpens) {
  struct Caso {
    const char* coluna;
    const char* mensagem;
  } casos[] = {{"XML_HOST", "Atenção! Host não configurado!"},
               {"XML_PORTA", "Atenção! Porta não configurada!"},
               {"XML_GRUPO", "Atenção! Grupo não configurado!"},
               {"XML_USUARIO", "Atenção! Usuario não configurado!"},
               {"XML_SENHA", "Atenção! Senha não configurada!"},
               {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
  for (const auto& c : casos) {
    // Restores the column that the previous case set to null, so that one setting is missing at a
    // time.
    InsereParametros();
    db.exec(std::string("UPDATE VORTA_NFE.PARAMETROS SET ") + c.coluna + " = NULL");
    try {
      dialogo->ImportaXML(nullptr, 1);
      ADD_FAILURE() << c.coluna;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
      EXPECT_EQ(std::string(e.Message()).find(kSenha), std::string::npos);
    }
  }
  db.exec("DELETE FROM VORTA_NFE.PARAMETROS");
  EXPECT_THROW(dialogo->ImportaXML(nullptr, 1), Exception);
}

TEST_F(DadosXML, HostAlreadyAnAddressIsUsedAsTyped) {
  // The blanks around the host are trimmed, its https is kept, and the port from the settings is
  // still added. The script below presses nothing: opening the dialog is enough to set ServerURL.
  db.exec("UPDATE VORTA_NFE.PARAMETROS SET XML_HOST = ' https://manager.planta '");
  Abre([](DialogoRegistrado&) {});
  EXPECT_EQ(dialogo->ServerURL, "https://manager.planta:" + std::to_string(manager.Porta()));
}

// Ctrl+Shift+M switches to reading the NF-e from the file named in the key
// edit: the manager is not asked, and a file name matches no stored key.
TEST_F(DadosXML, DeveloperModeReadsTheNFeFromAFileWithoutTheManager) {
  // The key edit takes 44 characters: the file sits right in the temporary
  // folder, named without its extension.
  const fs::path arquivo = fs::path(std::getenv("TMPDIR")) / "nfe1.xml";
  std::ofstream(arquivo, std::ios::binary) << Amostra("nfe_400.xml");
  // A note with this document's key is stored on purpose: the typed text is a path, so the search
  // for duplicates finds nothing and the import goes on.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
      "CHAVE_ACESSO_NFE) VALUES (1, 1, 12345, '" +
      std::string(kChave400) + "')");
  Abre([&](DialogoRegistrado& d) {
    d.pressKey('M', ssCtrl | ssShift);
    EXPECT_EQ(d.Caption, "Dados XML - Modo Desenvolvedor Ativado");
    d.edt_ChaveAcesso->SetText((fs::path(arquivo).replace_extension()).string());
    d.B_Importa->userClick();
    d.pressKey('M', ssCtrl | ssShift);
    EXPECT_EQ(d.Caption, "Dados XML");
  });
  ASSERT_TRUE(dialogo->Formulario);
  EXPECT_EQ(dialogo->Documento.Texto, Amostra("nfe_400.xml"));
  EXPECT_EQ(dialogo->Documento.codigo_fornecedor, 7);
  EXPECT_TRUE(manager.Requisicoes("nfe", "xml").empty());
}

TEST_F(DadosXML, CTeFileOfEachLayout) {
  struct Caso {
    const char* arquivo;
    const char* formulario;
  } casos[] = {{"cte_104.xml", "TF_Nota_Entrada_DE_PARA_Produtos"},
               {"cte_200.xml", "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"},
               {"cte_300.xml", "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"}};
  for (const auto& c : casos) {
    std::string caminho = Escreve(c.arquivo, Amostra(c.arquivo));
    dialogo->Formulario.reset();
    Abre([&](DialogoRegistrado& d) {
      d.RGPTIPO->userSelect(1);
      EXPECT_EQ(d.lblComando->Caption, "Arquivo XML");
      // Typed without its extension: the edit and the remembered path get it.
      d.edt_ChaveAcesso->SetText(caminho.substr(0, caminho.size() - 4));
      // Called by hand, as the script does not move the focus; the handler puts back the 4
      // characters of .xml cut off above.
      d.edt_ChaveAcessoExit(d.edt_ChaveAcesso);
      EXPECT_EQ(d.edt_ChaveAcesso->Text(), caminho);
      d.B_Importa->userClick();
    });
    ASSERT_TRUE(dialogo->Formulario) << c.arquivo;
    EXPECT_EQ(*dialogo->Formulario, c.formulario);
    EXPECT_EQ(dialogo->Documento.Especie, "CTE");
    EXPECT_EQ(dialogo->Documento.CNPJEmitente, "11222333000181");
    EXPECT_EQ(KeyStore().ReadString("Software\\Corvella\\preferencias\\NotaEntradaImportacaoXML",
                                    "caminho"),
              caminho);
  }
  EXPECT_TRUE(manager.Requisicoes().empty());
}

TEST_F(DadosXML, CTeFileMissingOrBroken) {
  ui.expectDlg(mtError, "Arquivo Inexistente !");
  // Cutting the sample at 900 bytes leaves elements open, which makes the document malformed.
  std::string quebrado = Escreve("quebrado.xml", Amostra("cte_300.xml").substr(0, 900));
  ui.expectBox("XML mal formado").containing().withCaption("Erro ao Recuperar XML do Cte! ");
  Abre([&](DialogoRegistrado& d) {
    d.RGPTIPO->userSelect(1);
    d.edt_ChaveAcesso->SetText((pasta / "nao_existe.xml").string());
    d.B_Importa->userClick();
    d.edt_ChaveAcesso->SetText(quebrado);
    d.B_Importa->userClick();
  });
  EXPECT_FALSE(dialogo->Formulario);
  EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(DadosXML, CTeFolderReadsTheLastFileOfTheKeyAndMovesItOnlyWhenTold) {
  fs::create_directories(pasta / "entrada");
  const std::string cte = Amostra("cte_300.xml");
  // Both names contain the key and the b_ file sorts last. The a_ file is not a CT-e, so picking
  // it would fail the test instead of passing unnoticed.
  std::ofstream(pasta / "entrada" / (std::string("a_") + kChaveCTe + ".xml"))
      << "<nao-e-o-documento/>";
  std::ofstream(pasta / "entrada" / (std::string("b_") + kChaveCTe + ".xml")) << cte;
  std::ofstream(pasta / "entrada" / "outro.xml") << "<x/>";
  Abre([&](DialogoRegistrado& d) {
    d.RGPTIPO->userSelect(1);
    d.RGTipoImportacao->userSelect(1);
    EXPECT_EQ(d.lblComando->Caption, "Caminho");
    EXPECT_TRUE(d.edtChaveAcesso->Visible());
    d.edt_ChaveAcesso->SetText((pasta / "entrada").string());
    d.edtCaminhoBackup->SetText((pasta / "backup").string());
    d.edtChaveAcesso->SetText(kChaveCTe);
    d.B_Importa->userClick();
  });
  ASSERT_TRUE(dialogo->Formulario);
  EXPECT_EQ(dialogo->Documento.Texto, cte);
  const fs::path lido = pasta / "entrada" / (std::string("b_") + kChaveCTe + ".xml");
  // Until the note is saved the file stays where it was.
  EXPECT_TRUE(fs::exists(lido));
  // The import creates the backup folder but does not put the file there; the move waits for
  // moverXML, called by hand below in place of the mapping form.
  EXPECT_TRUE(fs::is_directory(pasta / "backup"));
  EXPECT_FALSE(fs::exists(pasta / "backup" / lido.filename()));
  dialogo->moverXML();
  EXPECT_FALSE(fs::exists(lido));
  EXPECT_EQ(ReadFileText((pasta / "backup" / lido.filename()).string()), cte);
  EXPECT_TRUE(fs::exists(pasta / "entrada" / "outro.xml"));
}

TEST_F(DadosXML, CTeFolderRefusals) {
  fs::create_directories(pasta / "vazia");
  // The four warnings stand in the order of the checks: each later click follows one more field
  // put right, so the next check in line refuses. The last click passes the field checks and fails
  // on the empty folder.
  ui.expectDlg(mtWarning,
               "É necessário informar o caminho de backup dos arquivos! Por favor Verifique!");
  ui.expectDlg(mtWarning, "É necessário informar a chave a ser localizada! Por favor Verifique!");
  ui.expectDlg(mtWarning, "Informe uma chave válida! Por favor Verifique!");
  ui.expectDlg(mtWarning, "Arquivo xml não encontrado!");
  Abre([&](DialogoRegistrado& d) {
    d.RGPTIPO->userSelect(1);
    d.RGTipoImportacao->userSelect(1);
    d.edt_ChaveAcesso->SetText((pasta / "vazia").string());
    d.B_Importa->userClick();
    d.edtCaminhoBackup->SetText((pasta / "backup").string());
    d.B_Importa->userClick();
    d.edtChaveAcesso->SetText("123");
    d.B_Importa->userClick();
    d.edtChaveAcesso->SetText(kChaveCTe);
    d.B_Importa->userClick();
  });
  EXPECT_FALSE(dialogo->Formulario);
  // Outside folder mode there is nothing to move.
  dialogo->RGTipoImportacao->SetItemIndex(0);
  // No assertion follows; the test passes if the call returns without an exception.
  dialogo->moverXML();
}

}  // namespace
}  // namespace vorta
