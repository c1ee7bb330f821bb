/*
 * Drives the notification composer against a test database, from opening it for a list of entities
 * to the rows it stores. SetUp plants two processes, the session user as an employee and three
 * entities with addresses; the helpers build the entity list, open the form and script the file
 * dialog. Most tests click through the form, while two call validarListaDeEmail and notificar
 * directly with lists built by hand. Expected dialogs are queued in ui before the click that
 * raises them, and results are read back from the tables.
 */
#include <memory>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/U_Notify.h"
#include "frame/tests/FrameTest.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"

namespace vorta {
namespace {

using Textos = std::vector<std::string>;

class NotifyTest : public FrameTest {
 protected:
  void SetUp() override {
    db.exec(
        "INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, "
        "REMETENTE_DEFAULT) VALUES (1, 'Cobrança', 'cobranca@vorta.com.br')");
    db.exec(
        "INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, "
        "REMETENTE_DEFAULT) VALUES (2, 'Compras', 'compras@vorta.com.br')");
    // The session user (VORTA) is an employee with an address of its own.
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, USERNAME) "
        "VALUES (1, 900, 'Operador', 'VORTA ')");
    // The employee row points to entity 900, and its USERNAME carries a trailing blank. The
    // composer must still match it to the session user, since this PE address is later expected
    // among the senders.
    entidade(900, 9000, "Operador", {{"PE", "operador@vorta.com.br"}});
    // Two FI addresses stand around one CP address, so a process that gathers one kind leaves the
    // other to be offered in the picker. Gama has none and gives a recipient row with an empty
    // address.
    entidade(
        10, 110, "Alfa Carnes",
        {{"FI", "fin@alfa.com.br"}, {"CP", "compras@alfa.com.br"}, {"FI", "cobranca@alfa.com.br"}});
    entidade(20, 120, "Beta Couros", {{"FI", "fin@beta.com.br"}});
    entidade(30, 130, "Gama Frios", {});
    pasta = Folders::TempFolder() + "notify/";
    ForceDirectories(pasta);
  }

  void entidade(int id, int codigo, const std::string& nome,
                const std::vector<std::pair<std::string, std::string>>& emails) {
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (:1, :2, "
        ":3)",
        {{"1", Variant(id)}, {"2", Variant(codigo)}, {"3", Variant(nome)}});
    for (const auto& [tipo, email] : emails)
      db.exec(
          "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, "
          "EMAIL) VALUES (VORTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :1, :2, :3)",
          {{"1", Variant(id)}, {"2", Variant(tipo)}, {"3", Variant(email)}});
  }

  std::string arquivo(const std::string& nome, const std::string& conteudo) {
    ForceDirectories(ExtractFileDir(pasta + nome));
    WriteFileText(pasta + nome, conteudo);
    return pasta + nome;
  }

  // The caller's list of entities: the id as text, with its tags.
  static std::unique_ptr<TListaEntidades> lista(
      const std::vector<std::pair<int, std::vector<std::pair<std::string, std::string>>>>&
          entidades) {
    auto l = std::make_unique<TListaEntidades>();
    for (const auto& [id, tags] : entidades) {
      auto e = std::make_unique<TEntidade>();
      e->idEntidade = static_cast<double>(id);
      for (const auto& [variavel, valor] : tags) e->adicionarTag(variavel, valor);
      l->AddObject(std::to_string(id), std::move(e));
    }
    return l;
  }

  // gerenciarNotificacoes comes before Show, so the form opens with process and recipients set.
  // The entity list stays with the caller, who keeps it alive while the form is in use; nullptr
  // opens the composer without recipients.
  Owned<TF_Notify> composer(TListaEntidades* entidades, double processo, bool anexos = true) {
    auto f = Create<TF_Notify>();
    f->gerenciarNotificacoes("VORTA_FIN.TITULO", entidades, anexos, 1, processo);
    f->Show();
    return f;
  }

  // Reads one field over all rows and puts the dataset back on its first row. A test that needs
  // another current row has to select it after this call.
  static Textos coluna(TDataSet* ds, const std::string& campo) {
    Textos valores;
    for (ds->First(); !ds->Eof(); ds->Next()) valores.push_back(ds->FieldByName(campo)->AsString());
    ds->First();
    return valores;
  }

  void anexa(TF_Notify& f, const std::string& caminho) {
    ui.expectFileDialog("TOpenDialog").file(caminho);
    f.btnAnexarArquivo->userClick();
  }

  std::string texto(const std::string& sql) { return db.value(sql).AsString(); }

  std::string pasta;
};

TEST_F(NotifyTest, UmaNotificacaoPorDestinatarioMarcadoComSeusAnexos) {
  // Alfa brings tags and addresses, Beta addresses without tags, and Gama neither, so one run
  // shows replaced texts, untouched texts and a recipient that must be unticked.
  auto entidades = lista({{10, {{"<NOME>", "Alfa"}, {"<LISTA_ANEXO>", ""}}}, {20, {}}, {30, {}}});
  auto f = composer(entidades.get(), 1);
  auto* view = f->grdDestinatarioDBTableView1;

  EXPECT_EQ(f->cmbRemetente->Text(), "cobranca@vorta.com.br");
  EXPECT_EQ(coluna(f->qryRemetente, "REMETENTE_DEFAULT"),
            (Textos{"cobranca@vorta.com.br", "operador@vorta.com.br"}));
  EXPECT_EQ(coluna(f->qryDestinatario, "EMAIL"),
            (Textos{"fin@alfa.com.br;cobranca@alfa.com.br", "fin@beta.com.br", ""}));
  EXPECT_EQ(coluna(f->qryDestinatario, "SELECIONADO"), (Textos{"1", "1", "1"}));
  view->userToggleCell(2, f->grdDestinatarioSELECIONADO);  // Gama has no address

  // Alfa also gets its purchasing address, picked among the other kinds.
  view->userClickRow(0);
  ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& d) {
    EXPECT_EQ(coluna(d.Query, "Email"), Textos{"compras@alfa.com.br"});
    EXPECT_EQ(coluna(d.Query, "Tipo de Email"), Textos{"Compras"});
    d.B_OK->userClick();
  });
  f->btnEmailDestinatario->userClick();

  const std::string a = arquivo("a.txt", "conteúdo A");
  // The length is given because the content holds a zero byte: built from the literal alone, the
  // string would end after %PDF, with 4 bytes instead of 7, and the blob comparison would prove
  // less.
  const std::string b = arquivo("b.pdf", std::string("%PDF\0\x01\xff", 7));
  anexa(*f, a);
  anexa(*f, b);
  TAnexo soDaBeta;
  soDaBeta.nomeArquivo = "c.txt";
  soDaBeta.caminhoArquivo = arquivo("c.txt", "só da Beta");
  soDaBeta.tamanhoArquivo = "10 bytes";
  // The 20 ties this file to Beta. Files added through the button carry no such tie and go to each
  // ticked recipient, which gives Alfa two files and Beta three.
  EXPECT_TRUE(f->adicionarAnexo(soDaBeta, Variant(20.0)));

  // The tag was registered in capitals, so the lower case here checks that variables are found
  // whatever their case. The LISTA_ANEXO tag came with an empty value, and the stored text shows
  // the file names put in its place.
  f->edtAssunto->typeText("Aviso <nome>");
  f->meMensagens->typeText("Prezado <NOME>, anexos: <LISTA_ANEXO>");
  ui.expectDlg(mtConfirmation, "Deseja Enviar as Notificações?").reply(mrYes);
  ui.expectDlg(mtWarning, "Notificações Geradas com Sucesso!").reply(mrOk);
  f->btnEnviar->userClick();

  EXPECT_FALSE(f->Visible());
  // Two rows for three entities: Gama was unticked. Alfa's row is checked with ENVIADO = 0, so the
  // composer stores the notification and does not mark it as sent.
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 2);
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO",
                     "CHAVE = 10 AND ID_PROCESSO_NOTIFICACAO = 1 AND TIPO = 'E' AND ENVIADO = 0 "
                     "AND REMETENTE = 'cobranca@vorta.com.br' AND USUARIO_CRIACAO = 'VORTA' "
                     "AND TABELA = 'VORTA_FIN.TITULO' AND CODIGO_EMPRESA = 1"),
            1);
  EXPECT_EQ(texto("SELECT DESTINATARIO FROM VORTA.NOTIFICACAO WHERE CHAVE = 10"),
            "fin@alfa.com.br;cobranca@alfa.com.br;compras@alfa.com.br");
  EXPECT_EQ(texto("SELECT ASSUNTO FROM VORTA.NOTIFICACAO WHERE CHAVE = 10"), "Aviso Alfa");
  EXPECT_EQ(texto("SELECT MENSAGEM FROM VORTA.NOTIFICACAO WHERE CHAVE = 10"),
            "Prezado Alfa, anexos: a.txt; b.pdf");
  // Beta was given no tags: its texts keep their variables.
  EXPECT_EQ(texto("SELECT MENSAGEM FROM VORTA.NOTIFICACAO WHERE CHAVE = 20"),
            "Prezado <NOME>, anexos: <LISTA_ANEXO>");

  auto anexos = [&](int chave) {
    Textos nomes;
    auto q = db.exec(
        "SELECT A.NOME_ARQUIVO FROM VORTA.NOTIFICACAO_ANEXO A, VORTA.NOTIFICACAO N WHERE "
        "A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = :1 ORDER BY A.NOME_ARQUIVO",
        {{"1", Variant(chave)}});
    for (const auto& linha : q.Rows) nomes.push_back(linha[0].AsString());
    return nomes;
  };
  EXPECT_EQ(anexos(10), (Textos{"a.txt", "b.pdf"}));
  EXPECT_EQ(anexos(20), (Textos{"a.txt", "b.pdf", "c.txt"}));
  Variant blob = db.value(
      "SELECT A.ANEXO FROM VORTA.NOTIFICACAO_ANEXO A, VORTA.NOTIFICACAO N WHERE "
      "A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = 20 AND A.NOME_ARQUIVO = 'b.pdf'");
  EXPECT_EQ(blob.AsBytes(), ReadFileBytes(b));

  // The address picked for Alfa is now one of its financial addresses.
  EXPECT_EQ(db.count("VORTA_VEN.ENTIDADE_EMAIL",
                     "ID_ENTIDADE = 10 AND TIPO_MAIL = 'FI' AND EMAIL = 'compras@alfa.com.br'"),
            1);
  // SetUp stored five addresses: one for the operator, three for Alfa and one for Beta. Six means
  // the picked address was added as a new FI row and its CP row was kept.
  EXPECT_EQ(db.count("VORTA_VEN.ENTIDADE_EMAIL"), 6);
}

TEST_F(NotifyTest, SemDestinatarioMarcadoAvisaENadaGrava) {
  auto entidades = lista({{10, {}}, {20, {}}});
  auto f = composer(entidades.get(), 1);
  f->edtAssunto->typeText("Aviso");
  f->meMensagens->typeText("Mensagem");

  f->b_InverterSelecao->userClick();
  EXPECT_EQ(coluna(f->qryDestinatario, "SELECIONADO"), (Textos{"0", "0"}));
  // Both rows stand at 0 here. Ticking Beta gives 0 and 1, and the inversion turns that into 1 and
  // 0, which shows that rows are flipped one by one.
  f->grdDestinatarioDBTableView1->userToggleCell(1, f->grdDestinatarioSELECIONADO);
  f->b_InverterSelecao->userClick();
  EXPECT_EQ(coluna(f->qryDestinatario, "SELECIONADO"), (Textos{"1", "0"}));
  f->b_SelecionarTodos->userClick();
  EXPECT_EQ(coluna(f->qryDestinatario, "SELECIONADO"), (Textos{"1", "1"}));
  f->b_DesmarcarTodos->userClick();

  // Answering No ends the attempt before the recipients are looked at, so the warning about
  // missing recipients is scripted for the second click alone.
  ui.expectDlg(mtConfirmation, "Deseja Enviar as Notificações?").reply(mrNo);
  f->btnEnviar->userClick();
  ui.expectDlg(mtConfirmation, "Deseja Enviar as Notificações?").reply(mrYes);
  ui.expectDlg(mtWarning,
               "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.")
      .reply(mrOk);
  f->btnEnviar->userClick();

  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);
}

TEST_F(NotifyTest, ValidacaoParaNaPrimeiraFalhaSemGravar) {
  struct Case {
    const char* mensagem;
    const char* remetente;
    const char* assunto;
    const char* destinatario;
    const char* aviso;  // nullptr: the list passes
  };
  // Blank texts count as missing, so a message of blanks and line breaks is refused. In the
  // address list each part between semicolons is checked: a trailing semicolon leaves an empty
  // part and fails, and one bad address spoils the list. Single letters on both sides of the @ are
  // refused, while two letters pass.
  const Case cases[] = {
      {"Texto", "eu@vorta.com.br", "Assunto", "um@alfa.com.br;dois@alfa.com.br", nullptr},
      {"  \r\n ", "eu@vorta.com.br", "Assunto", "um@alfa.com.br",
       "É Necessário Informar uma Mensagem para a Entidade: "},
      {"Texto", "", "Assunto", "um@alfa.com.br",
       "É Necessário Informar o Remetente para a Entidade: "},
      {"Texto", "eu@vorta.com.br", " ", "um@alfa.com.br",
       "É Necessário Informar o Assunto para a Entidade: "},
      {"Texto", "eu@vorta.com.br", "Assunto", "",
       "É Necessário informar o Email para a Entidade: "},
      {"Texto", "eu@vorta.com.br", "Assunto", "um@alfa.com.br;",
       "Email Inválido para a Entidade: "},
      {"Texto", "eu@vorta.com.br", "Assunto", "joão@alfa.com.br",
       "Email Inválido para a Entidade: "},
      {"Texto", "eu@vorta.com.br", "Assunto", "a@b.com", "Email Inválido para a Entidade: "},
      {"Texto", "eu@vorta.com.br", "Assunto", "ab@cd.com", nullptr},
      {"Texto", "eu@vorta.com.br", "Assunto", "um@@alfa.com", "Email Inválido para a Entidade: "},
      {"Texto", "eu@vorta.com.br", "Assunto", "um.@alfa.com", "Email Inválido para a Entidade: "},
      {"Texto", "eu@vorta.com.br", "Assunto", "um@alfa.com.", "Email Inválido para a Entidade: "},
      {"Texto", "eu@vorta.com.br", "Assunto", "umalfa@combr", "Email Inválido para a Entidade: "},
      {"Texto", "eu@vorta.com.br", "Assunto", "um@alfa.com;dois@alfa.com/",
       "Email Inválido para a Entidade: "},
  };
  auto f = Create<TF_Notify>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destinatario);
    TListaNotificacoes lista;
    // A valid notification first: the check goes through the list in order.
    for (int chave : {20, 10}) {
      // Entity 20 gets valid values in each round and comes first, so the warning, which names
      // entity 10, proves that the check went on past a good entry.
      auto n = std::make_unique<TNotificacoes>();
      n->chave = static_cast<double>(chave);
      n->nome = chave == 10 ? "Alfa Carnes" : "Beta Couros";
      n->mensagem = chave == 10 ? c.mensagem : "Texto";
      n->remetente = chave == 10 ? c.remetente : "eu@vorta.com.br";
      n->assunto = chave == 10 ? c.assunto : "Assunto";
      n->destinatario = chave == 10 ? c.destinatario : "fin@beta.com.br";
      lista.AddObject(std::to_string(chave), std::move(n));
    }
    // The prefix from the case is completed with key and name, for example: Email Inválido para a
    // Entidade: 10 - Alfa Carnes! With a null aviso no dialog is scripted and the check must
    // return true.
    if (c.aviso) ui.expectDlg(mtWarning, std::string(c.aviso) + "10 - Alfa Carnes!").reply(mrOk);
    EXPECT_EQ(f->validarListaDeEmail(lista), c.aviso == nullptr);
  }
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);
}

TEST_F(NotifyTest, FalhaDeUmDestinatarioEContadaEOsOutrosSaoGravados) {
  entidade(40, 140, "Delta Couros", {{"FI", "fin@delta.com.br"}});
  // A row left with the id the sequence hands out second.
  db.exec("INSERT INTO VORTA.NOTIFICACAO (ID_NOTIFICACAO, CHAVE) VALUES (2, 999)");
  // The sequence gives Alfa 1, Beta 2 and Delta 3. The planted row already holds 2, so Beta's
  // insert fails between two that succeed, and Delta still gets 3: the spent number is not handed
  // out again.
  auto entidades = lista({{10, {}}, {20, {}}, {40, {}}});
  auto f = composer(entidades.get(), 1);
  f->edtAssunto->typeText("Aviso");
  f->meMensagens->typeText("Mensagem");

  ui.expectDlg(mtConfirmation, "Deseja Enviar as Notificações?").reply(mrYes);
  ui.expectDlg(mtError, "Erro ao gerar Notificação. Erro: ").containing().reply(mrOk);
  ui.expectDlg(mtWarning,
               "ATENÇÃO! 1 de 3 notificação(ões) não foi(ram) gerada(s) por completo. Por "
               "favor verifique.")
      .reply(mrOk);
  f->btnEnviar->userClick();

  EXPECT_FALSE(ui.wasShown("Notificações Geradas com Sucesso!"));
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO", "CHAVE = 10 AND ID_NOTIFICACAO = 1"), 1);
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO", "CHAVE = 20"), 0);
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO", "CHAVE = 40 AND ID_NOTIFICACAO = 3"), 1);
}

TEST_F(NotifyTest, ServicoGravaAsNotificacoesMontadasPeloChamador) {
  auto n = std::make_unique<TNotificacoes>();
  n->chave = 10.0;
  n->nome = "Alfa Carnes";
  n->remetente = "eu@vorta.com.br";
  n->destinatario = "fin@alfa.com.br";
  n->tabela = "VORTA_FIN.TITULO";
  n->idProcesso = 1.0;
  n->codigoEmpresa = 3.0;
  n->assunto = "Título <numero> vence";
  n->mensagem = "Título <NUMERO>: <Lista_Anexo>";
  // Entidade exists as soon as the notification is created, so the tags are added to it in place.
  n->Entidade->idEntidade = 10.0;
  n->Entidade->adicionarTag("<NUMERO>", "123/A");
  n->Entidade->adicionarTag("<LISTA_ANEXO>", "");
  // With existe false the path points into a folder that was not created, which makes reading that
  // file fail.
  auto anexo = [&](const char* nome, double entidade, bool existe) {
    auto a = std::make_unique<TAnexo>();
    a->nomeArquivo = nome;
    a->caminhoArquivo = existe ? arquivo(nome, nome) : pasta + "faltando/" + nome;
    a->idEntidade = entidade;
    n->ListaAnexos->AddObject(nome, std::move(a));
  };
  anexo("boleto.pdf", 10, true);
  anexo("outro.pdf", 20, true);  // another entity's: neither listed nor stored
  // Entity 0 also matches this notification for entity 10. The name is still listed in the
  // message, although the file cannot be stored.
  anexo("sumiu.pdf", 0, false);
  TListaNotificacoes lista;
  lista.AddObject("10", std::move(n));

  auto f = Create<TF_Notify>();
  ui.expectDlg(mtError, "Erro ao gerar Anexo Notificação. Erro: ").containing().reply(mrOk);
  // One failed attachment makes the result false, but the notification and the readable file stay
  // stored.
  EXPECT_FALSE(f->notificar(lista));

  EXPECT_EQ(texto("SELECT ASSUNTO FROM VORTA.NOTIFICACAO WHERE CHAVE = 10"), "Título 123/A vence");
  EXPECT_EQ(texto("SELECT MENSAGEM FROM VORTA.NOTIFICACAO WHERE CHAVE = 10"),
            "Título 123/A: boleto.pdf; sumiu.pdf");
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO_ANEXO"), 1);
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO_ANEXO", "NOME_ARQUIVO = 'boleto.pdf'"), 1);
}

TEST_F(NotifyTest, AnexoRepetidoAvisaEFicaUmSo) {
  // Registers itself as the shell runner for the length of the test, so the double-click below
  // ends up in Calls, where it can be compared. Declared before the form, it outlives it.
  struct Gravador : ShellRecorder {
    Gravador() { Shell::SetRunner(this); }
    ~Gravador() override { Shell::SetRunner(nullptr); }
  } shell;
  auto f = composer(nullptr, 1);
  const std::string a = arquivo("nota.xml", "<nota/>");
  anexa(*f, a);
  // Another folder, other content and other case, yet refused: a duplicate is judged by the file
  // name alone, regardless of case.
  ui.expectFileDialog("TOpenDialog").file(arquivo("outra/NOTA.XML", "<outra/>"));
  ui.expectDlg(mtWarning, "ATENÇÃO: O Arquivo \" NOTA.XML\" já foi anexado. Por favor verifique.")
      .reply(mrOk);
  f->btnAnexarArquivo->userClick();

  ASSERT_EQ(f->lvAnexos->Count(), 1);
  EXPECT_EQ(f->lvAnexos->Items(0)->Caption, "nota.xml");
  EXPECT_EQ(f->lvAnexos->Items(0)->SubItems[0], "7 bytes");
  EXPECT_EQ(f->listaAnexos->Count(), 1);

  f->lvAnexos->userSelect(0);
  f->lvAnexos->userDblClick();
  EXPECT_EQ(shell.Calls, std::vector<ArgumentVector>{Shell::OpenCommand(a)});
  f->btnRemoverAnexo->userClick();
  EXPECT_EQ(f->lvAnexos->Count(), 0);
  EXPECT_EQ(f->listaAnexos->Count(), 0);

  // Attachments a caller adds before showing the composer are listed on show.
  auto g = Create<TF_Notify>();
  TAnexo anexo;
  anexo.nomeArquivo = "nota.xml";
  anexo.caminhoArquivo = a;
  anexo.tamanhoArquivo = "7 bytes";
  EXPECT_TRUE(g->adicionarAnexo(anexo, Variant(0.0)));
  EXPECT_EQ(g->lvAnexos->Count(), 0);
  g->Show();
  ASSERT_EQ(g->lvAnexos->Count(), 1);
  EXPECT_EQ(g->lvAnexos->Items(0)->Caption, "nota.xml");
}

TEST_F(NotifyTest, EnderecosETiposSeguemOProcesso) {
  struct Case {
    double processo;
    bool anexos;
    const char* email;   // Alfa's address list
    Textos outrosTipos;  // kinds offered for more addresses
    int alturaMensagem;
  };
  // Alfa's addresses are FI, CP and FI. Process 1 takes the FI pair and leaves Compras, process 2
  // takes the CP one and leaves two Financeiro, and process 3 takes none, so all three are left to
  // pick. Without the attachment panel the message box is 130 taller: 378 against 248.
  const Case cases[] = {
      {1, true, "fin@alfa.com.br;cobranca@alfa.com.br", {"Compras"}, 248},
      {2, false, "compras@alfa.com.br", {"Financeiro", "Financeiro"}, 378},
      {3, true, "", {"Financeiro", "Compras", "Financeiro"}, 248},
  };
  auto entidades = lista({{10, {}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.processo);
    auto f = composer(entidades.get(), c.processo, c.anexos);
    EXPECT_EQ(f->pnlAnexo->Visible(), c.anexos);
    EXPECT_EQ(f->meMensagens->Height, c.alturaMensagem);
    EXPECT_EQ(coluna(f->qryDestinatario, "EMAIL"), Textos{c.email});
    Textos tipos;
    ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& d) {
      tipos = coluna(d.Query, "Tipo de Email");
      d.B_Cancela->userClick();
    });
    f->btnEmailDestinatario->userClick();
    EXPECT_EQ(tipos, c.outrosTipos);
    EXPECT_EQ(coluna(f->qryDestinatario, "EMAIL"), Textos{c.email});
  }
}

TEST_F(NotifyTest, TextoGuardadoDoProcessoPreencheAssuntoEMensagem) {
  db.exec(
      "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) "
      "VALUES (1, 1, 'Cobrança', 'Seu título venceu.')");
  db.exec(
      "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) "
      "VALUES (2, 2, 'Pedido', 'Pedido de compra.')");
  auto f = composer(nullptr, 1);
  f->meMensagens->typeText("Prezado,");
  ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& d) {
    EXPECT_EQ(coluna(d.Query, "Assunto"), Textos{"Cobrança"});
    d.B_OK->userClick();
  });
  f->btnLocalizarAssunto->userClick();
  EXPECT_EQ(f->edtAssunto->Text(), "Cobrança");
  // The chosen text goes on a new line after what was typed instead of replacing it.
  EXPECT_EQ(f->meMensagens->Text(), "Prezado,\r\nSeu título venceu.");
}

}  // namespace
}  // namespace vorta
