// Customer expedition files built in the customer's layout and queued as
// e-mails after NF-e are sent from the shipment page.
#include "edocs/console/U_eDoc.h"
#include "edocs/printing/ArquivoExpedicao.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/RotinasTexto.h"
#include "frame/tests/PlanCheck.h"
#include "platform/os/Files.h"

namespace vorta {
namespace {

// Prepares a customer that wants the expedition file by e-mail, the message text and a layout of
// seven fields. Romaneio1 then invoices and adds the weighed boxes, and Envia runs the console's
// file step and reads back what was queued. The tests call Romaneio1 first and change the layout
// or the customer afterwards.
class ArquivoExpedicao : public EdocsTest {
 protected:
  // The rows are tied by their ids: the parameters point to text 3, text 3 belongs to process 7,
  // whose default address is the sender expected later, and the customer points to layout 5.
  ArquivoExpedicao() {
    for (const char* sql : {
             "INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, "
             "REMETENTE_DEFAULT) VALUES (7, 'Arquivo Expedição', 'expedicao@frigorifico.com.br')",
             "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, "
             "MENSAGEM) VALUES (3, 7, 'Expedição do pedido <numero_pedido>', 'Segue o arquivo "
             "do pedido <NUMERO_PEDIDO>.')",
             "UPDATE VORTA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 3",
             "INSERT INTO VORTA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, "
             "ATIVO, EXPEDICAO, FORMATO) VALUES (5, 'BOI BOM', 1, 1, 'P')",
             "UPDATE VORTA_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1, "
             "ID_LAYOUT_ARQUIVO_EXP_REC = 5",
         })
      db.exec(sql);
    // One field for each sort of value: number, fixed text, weight, date, time, text and a count.
    // The fixed text is its own format, and its semicolon shows how each kind of file treats a
    // separator inside a value.
    Campos({{"NUMERO_NOTA", "999999"},
            {"TEXTO_FIXO", "A;B"},
            {"PESO_LIQUIDO", "9990,000"},
            {"DATA_EMISSAO", "yyyymmdd"},
            {"DATA_HORA_EMISSAO", "HH24:MI"},
            {"CAIXA", "XXXXXXXX"},
            {"QUANTIDADE", "999"}});
  }

  // Replaces the layout's whole field list. The position in the vector becomes both the id and the
  // order, counted from 1, so the columns of the file follow the order of the argument.
  void Campos(const std::vector<std::pair<std::string, std::string>>& campos) {
    db.exec("DELETE FROM VORTA_VEN.LAYOUT_EXP_REC_CAMPOS");
    int ordem = 0;
    for (const auto& [campo, formato] : campos) {
      ++ordem;
      db.exec(
          "INSERT INTO VORTA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, "
          "ID_LAYOUT_ARQUIVO_EXP_REC, CAMPO, FORMATO, ORDEM) VALUES (:O, 5, :C, :F, :O)",
          {{"O", Variant(ordem)}, {"C", Variant(campo)}, {"F", Variant(formato)}});
    }
  }

  // Two weighed boxes of the romaneio's first order; the second not counted.
  std::vector<int> Romaneio1(int pedidos = 1) {
    std::vector<int> notas = Fatura(1, pedidos);
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, PESO_EMBALAGEM, NUMERO_CAIXA) VALUES (1, 101, "
        "9, 3, 12.5, 0.4, 'CX-001')");
    // The null quantity is what leaves the last column of the second line empty, or null in JSON.
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, PESO_EMBALAGEM, NUMERO_CAIXA) VALUES (2, 101, "
        "9, NULL, 7.25, 0.4, 'CX-002')");
    // Item 102 comes with the second order, so its box is added only when that order was invoiced.
    if (pedidos > 1)
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
          "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, NUMERO_CAIXA) VALUES "
          "(3, 102, 9, 1, 10, 'CX-003')");
    return notas;
  }

  // The files of the selected notes, as the console queues them after a send.
  std::vector<std::string> Envia(const std::function<void(TF_eDoc&)>& depois = {}) {
    // Runs the file step alone on all the notes, without pressing the send button, so the layouts
    // can be tested without a send.
    Romaneio(1, [&](TF_eDoc& f) {
      f.btnSelecionarTodos->userClick();
      f.selecionarNFe();
      f.expedicao().enviarArquivosExpedicao(*f.Q_NFeSelecionada);
      // Called while the form is at hand, which is the moment to read its log.
      if (depois) depois(f);
    });
    std::vector<std::string> anexos;
    // Reads the whole attachment table, not just this run's rows, so a test that calls Envia again
    // for another result has to empty it first.
    for (const auto& linha :
         db.exec("SELECT ANEXO FROM VORTA.NOTIFICACAO_ANEXO ORDER BY ID_NOTIFICACAO_ANEXO").Rows) {
      Bytes b = linha[0].AsBytes();
      anexos.emplace_back(b.begin(), b.end());
    }
    return anexos;
  }
  // The number printed on the note, which names the file and fills its first column; it is looked
  // up by the id that Fatura returned.
  std::string Numero(int nota) {
    return db
        .value("SELECT NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N",
               {{"N", Variant(nota)}})
        .AsString();
  }
};

TEST_F(ArquivoExpedicao, AfterTheSendEachInvoicingAddressGetsTheFileByEMail) {
  std::vector<int> notas = Romaneio1();
  // A further invoicing address, so that one note has to give two messages with the same file.
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
      "VALUES (2, 100, 'FA', 'compras@boibom.com.br')");
  std::vector<std::string> verdes;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    // Goes through the send button, unlike Envia, to prove that the send itself starts the file
    // step.
    f.btnEnvia->userClick();
    EXPECT_NE(Log(f).back(), "");
    EXPECT_EQ(Log(f).back(), "Envio de email com o Layout da Expedição finalizado.");
  });
  ASSERT_EQ(Situacao(notas[0]), "A");
  // Joined to the attachments, so a message queued without its file would be missing from the rows
  // and fail the count.
  auto linhas =
      db.exec(
            "SELECT N.DESTINATARIO, N.REMETENTE, N.ASSUNTO, N.MENSAGEM, N.TABELA, N.CHAVE, "
            "N.ID_PROCESSO_NOTIFICACAO, N.ENVIADO, A.NOME_ARQUIVO, A.ANEXO FROM "
            "VORTA.NOTIFICACAO N, VORTA.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = "
            "N.ID_NOTIFICACAO ORDER BY N.ID_NOTIFICACAO")
          .Rows;
  ASSERT_EQ(linhas.size(), 2u);
  const std::string numero = Numero(notas[0]);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(linhas[i][0].AsString(), i == 0 ? "fiscal@boibom.com.br" : "compras@boibom.com.br");
    EXPECT_EQ(linhas[i][1].AsString(), "expedicao@frigorifico.com.br");
    // The subject's tag is in lower case and the message's in upper case, and both must be
    // replaced by order 101.
    EXPECT_EQ(linhas[i][2].AsString(), "Expedição do pedido 101");
    EXPECT_EQ(linhas[i][3].AsString(), "Segue o arquivo do pedido 101.");
    EXPECT_EQ(linhas[i][4].AsString(), "VORTA_NFE.NOTA_FISCAL");
    // Table and key lead from the message back to the note, by its id and not by its printed
    // number.
    EXPECT_EQ(linhas[i][5].AsInteger(), notas[0]);
    EXPECT_EQ(linhas[i][6].AsInteger(), 7);
    EXPECT_EQ(linhas[i][7].AsInteger(), 0);
    EXPECT_EQ(linhas[i][8].AsString(), "EXPEDICAO_NF" + numero + ".txt");
    Bytes b = linhas[i][9].AsBytes();
    // With the layout of kind P the semicolon of "A;B" turns into a space, as it would split the
    // column. Weight 12.5 in the format "9990,000" gives "12,500" without padding, and the hour is
    // 00:00 because the issue date has no time.
    EXPECT_EQ(std::string(b.begin(), b.end()), numero + ";A B;12,500;20240315;00:00;CX-001;3\r\n" +
                                                   numero +
                                                   ";A B;7,250;20240315;00:00;CX-002;\r\n");
  }
  // The file is only a step towards the attachment and must not stay in the temporary folder.
  EXPECT_FALSE(FileExists(Folders::TempFolder() + "EXPEDICAO_NF" + numero + ".txt"));
}

TEST_F(ArquivoExpedicao, EachKindOfFileFollowsItsOwnRules) {
  struct Caso {
    const char* formato;
    const char* arquivo;  // %N stands for the note's number
  } casos[] = {
      // Written as formatted: texts padded to their format, a null number in
      // a format of 9s as one blank.
      {"F", "%NA;B12,5002024031500:00CX-001  3\r\n%NA;B7,2502024031500:00CX-002   \r\n"},
      {"P", "%N;A B;12,500;20240315;00:00;CX-001;3\r\n%N;A B;7,250;20240315;00:00;CX-002;\r\n"},
      {"I", "%N|A;B|12,500|20240315|00:00|CX-001|3\r\n%N|A;B|7,250|20240315|00:00|CX-002|\r\n"},
      // Commas become points in texts only; numbers keep their format's.
      {"T", "%N,A;B,12,500,20240315,00:00,CX-001,3\r\n%N,A;B,7,250,20240315,00:00,CX-002,\r\n"},
      {"E",
       "Número Nota;Texto Fixo;Peso Líquido;Data Emissão;Emissão com hora;Caixa;Quantidade\r\n"
       "%N;A;B;12,500;20240315;00:00;CX-001;3\r\n%N;A;B;7,250;20240315;00:00;CX-002;\r\n"},
      {"J",
       "[{\"Número Nota\":%N.0,\"Texto Fixo\":\"A;B\",\"Peso Líquido\":12.5,"
       "\"Data Emissão\":\"20240315\",\"Emissão com hora\":\"15/03/2024 00:00:00\","
       "\"Caixa\":\"CX-001\",\"Quantidade\":3.0},{\"Número Nota\":%N.0,\"Texto Fixo\":\"A;B\","
       "\"Peso Líquido\":7.25,\"Data Emissão\":\"20240315\",\"Emissão com hora\":"
       "\"15/03/2024 00:00:00\",\"Caixa\":\"CX-002\",\"Quantidade\":null}]"},
  };
  std::vector<int> notas = Romaneio1();
  const std::string numero = Numero(notas[0]);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formato);
    // Clears the previous kind's attachment, so the one expected below is this round's.
    db.exec("DELETE FROM VORTA.NOTIFICACAO_ANEXO");
    db.exec("UPDATE VORTA_VEN.LAYOUT_ARQUIVO_EXP_REC SET FORMATO = :F",
            {{"F", Variant(c.formato)}});
    std::vector<std::string> anexos = Envia();
    ASSERT_EQ(anexos.size(), 1u);
    // The replacement covers every "%N", since the number stands once for each box.
    EXPECT_EQ(anexos[0], StringReplace(c.arquivo, "%N", numero, true, false));
  }
}

// The cases run in order over the same data and each builds on the one before. The layout is made
// inactive, then the customer stops asking, then the layout is active but not for expedition. In
// the fourth it is valid again, and as the customer still asks for nothing, nothing is logged. The
// last one asks again, with field 2 renamed.
TEST_F(ArquivoExpedicao, LayoutsThatCannotBeUsedAreReportedAndSendNothing) {
  struct Caso {
    const char* ajuste;
    std::vector<std::string> vermelhos;
  } casos[] = {
      {"UPDATE VORTA_VEN.LAYOUT_ARQUIVO_EXP_REC SET ATIVO = 0",
       {"Arquivo Expedição não enviado porque o Layout 5 parametrizado nas Preferências do "
        "Cliente 100 não está Ativo."}},
      // The customer asks for nothing, but the inactive layout is still told.
      {"UPDATE VORTA_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 0",
       {"Arquivo Expedição não enviado porque o Layout 5 parametrizado nas Preferências do "
        "Cliente 100 não está Ativo."}},
      {"UPDATE VORTA_VEN.LAYOUT_ARQUIVO_EXP_REC SET ATIVO = 1, EXPEDICAO = 0",
       {"Arquivo Expedição não enviado porque o Layout 5 parametrizado nas Preferências do "
        "Cliente 100 não é do tipo Expedição."}},
      {"UPDATE VORTA_VEN.LAYOUT_ARQUIVO_EXP_REC SET EXPEDICAO = 1", {}},
      // A field the expedition data does not offer never reaches the statement.
      {"UPDATE VORTA_VEN.LAYOUT_EXP_REC_CAMPOS SET CAMPO = CASE ORDEM WHEN 2 THEN 'NUMERO_NOTA "
       "FROM VORTA.USUARIO --' ELSE CAMPO END; UPDATE VORTA_FIN.CLIENTE SET "
       "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1",
       {"Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
        "configurado possui o campo 2 - NUMERO_NOTA FROM VORTA.USUARIO -- com problema de "
        "formato. Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! Campo "
        "NUMERO_NOTA FROM VORTA.USUARIO -- não disponível para o Arquivo Expedição."}},
  };
  Romaneio1();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ajuste);
    // An adjustment may hold several statements, cut at each semicolon, so none of them can have a
    // semicolon inside a text.
    for (const std::string& sql : SeparaTexto(c.ajuste, ";")) db.exec(sql);
    std::vector<std::string> vermelhos;
    EXPECT_TRUE(Envia([&](TF_eDoc& f) { vermelhos = Log(f, clRed); }).empty());
    // The whole list of red lines is compared, so an extra message fails the case as much as a
    // missing one.
    EXPECT_EQ(vermelhos, c.vermelhos);
  }
}

// Without the attachment table the file cannot be stored, and the message must then not be left in
// the queue on its own.
TEST_F(ArquivoExpedicao, ANotificationIsQueuedOnlyWithItsAttachment) {
  Romaneio1();
  db.exec("DROP TABLE VORTA.NOTIFICACAO_ANEXO");
  std::vector<std::string> vermelhos;
  // Repeats the steps of Envia because that helper ends by reading the table dropped above.
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    f.selecionarNFe();
    f.expedicao().enviarArquivosExpedicao(*f.Q_NFeSelecionada);
    vermelhos = Log(f, clRed);
  });
  ASSERT_EQ(vermelhos.size(), 1u);
  // Only the start of the line is compared; what follows it is left open.
  EXPECT_EQ(vermelhos[0].rfind("ocorreu um erro e não foi possível gerar na Notificação o Layout "
                               "da Expedição Verifique: ",
                               0),
            0u);
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);
}

// Two orders give two notes for the same customer. Each subject must carry its own order, 101 then
// 102, so the text of the first message cannot be reused for the second.
TEST_F(ArquivoExpedicao, EachCustomerMailNamesTheOrderOfItsOwnNote) {
  Romaneio1(2);
  Envia();
  auto assuntos = db.exec("SELECT ASSUNTO FROM VORTA.NOTIFICACAO ORDER BY ID_NOTIFICACAO").Rows;
  ASSERT_EQ(assuntos.size(), 2u);
  EXPECT_EQ(assuntos[0][0].AsString(), "Expedição do pedido 101");
  EXPECT_EQ(assuntos[1][0].AsString(), "Expedição do pedido 102");
}

// The customer's settings, the layout, the expedition data and the queue
// are reached by the note and the customer, over years of notes.
TEST_F(ArquivoExpedicao, TheFileOfANoteSeeksItsRows) {
  Romaneio1();
  // Called after the notes and boxes exist, and outside the checked block, so the statements that
  // prepare the data are not part of the check.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  std::vector<std::string> anexos;
  SemVarreduras(db.connection(), grandes, {}, [&] { anexos = Envia(); });
  // Shows that the file was really built, since a run that stopped early would have few statements
  // to check.
  EXPECT_EQ(anexos.size(), 1u);
}

}  // namespace
}  // namespace vorta
