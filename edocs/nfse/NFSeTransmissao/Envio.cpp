// The NFS-e batch, the manager's answers by handle, integration id or RPS,
// the resolve of notes left in processing, the discard and the e-mail.
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/nfse/NFSeTransmissao.h"
#include "edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasMensagemErro.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// interpretarRetornoNFSe counts on this field order: it puts an empty field after the first two
// (nprotocolo, idintegracao), so a field added, dropped or moved among them shifts all that
// follows. The string already holds the "?", which is why the consults append their view and
// filter with "&".
constexpr const char* kCampos =
    "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";

// The manager's names of the company's city.
constexpr const char* kSqlParametrosNFSe = R"sql(
SELECT NOME_CIDADE_MANAGER, NOME_CIDADE_DESCARTE
  FROM VORTA_NFE.PARAMETROS_NFSE
 WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

// An NFS-e authorised: its date and protocol; the manager keeps its XML.
constexpr const char* kSqlNFSeAutorizada = R"sql(
BEGIN
  UPDATE VORTA_NFE.NOTA_FISCAL
     SET SITUACAO = 'A',
         DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'),
         NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO
   WHERE ID_NOTA_FISCAL = :ID_NOTA;
  COMMIT;
END;
)sql";

// Only addresses of type 'FA' count. An entity that has addresses of other types alone is treated
// by enviarEmailNFSe as having none.
constexpr const char* kSqlEmailsDestinatario = R"sql(
SELECT E.EMAIL
  FROM VORTA_VEN.ENTIDADE_EMAIL E
 WHERE E.ID_ENTIDADE = :ID_ENTIDADE
   AND E.TIPO_MAIL = 'FA'
 ORDER BY E.ID_ENTIDADE_EMAIL
)sql";

std::vector<std::string> Linhas(const std::string& texto) {
  TStrings linhas;
  linhas.SetText(texto);
  std::vector<std::string> r;
  for (int i = 0; i < linhas.Count(); ++i) r.push_back(linhas.Get(i));
  return r;
}

// The text between `abre` and the next ")".
std::string Entre(const std::string& texto, const std::string& abre) {
  // Returns empty when `abre` is absent. Without a closing ")" the length runs past the end and
  // substr stops at the end of the text, so the rest is returned.
  size_t p = texto.find(abre);
  if (p == std::string::npos) return {};
  p += abre.size();
  return texto.substr(p, texto.find(')', p) - p);
}

}  // namespace

// `coluna` picks the name by verb, because the manager may know the same city by one name for
// resolve and another for discard.
std::string TNFSeTransmissao::nomeCidadeManager(const char* coluna) {
  TQuery* q = c_.queryAtiva();
  // The company is that of the current row of the console's active query. Only when no query is
  // open does the console's own company code serve, so the row the query stands on decides which
  // parameters are read.
  Owned<TQuery> p = AbreQuery(
      kSqlParametrosNFSe, {{"EMPRESA", q && q->Active() ? q->FieldByName("CODIGO_EMPRESA")->Value()
                                                        : Variant(c_.vCodigoEmpresa)}});
  const std::string nome = p->IsEmpty() ? std::string() : p->FieldByName(coluna)->AsString();
  // A missing row, a null and a blank name all end here, so no request leaves with an empty
  // NomeCidade.
  if (Trim(nome).empty())
    throw Exception("Atenção! Cidade do Manager e-Doc não configurada nos parâmetros da NFS-e!");
  return nome;
}

std::string TNFSeTransmissao::cnpjEmpresa() { return c_.Manager.Cnpj(); }

// The selection is rebuilt before verificaSelecaoEnvio, which is handed no dataset. A failure
// outside the per-line handling of enviarLoteNFSe, such as the batch request itself, ends in the
// log here, while EAbort goes on to the caller.
void TNFSeTransmissao::Enviar() {
  TQuery* selecao = selecionarNFSe();
  try {
    if (!nfe().verificaSelecaoEnvio('E')) return;
    if (!selecao->IsEmpty()) consultarStatusNFSe();
    c_.limparLog();
    enviarLoteNFSe(*selecao);
    c_.exibirLog("");
    c_.remarcarSelecao(selecao);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
}

// Works in two passes: one text is built from all the selected notes and sent in a single request,
// then the reply is taken line by line. An error while building stops the batch before anything is
// sent; an error in a reply line costs that line alone.
void TNFSeTransmissao::enviarLoteNFSe(TQuery& selecao) {
  c_.exibirLog("Montando lote de envio NFSe...");
  // The city is read once, from the row the selection stands on, and the header made from it
  // serves the whole batch. The "padrao" line is left out for the city with its own tag set.
  const std::string cidade =
      TNFSeTX2::cidadeEmpresa(ValorOuZero(selecao.FieldByName("CODIGO_EMPRESA")->Value()));
  std::vector<std::string> texto = {"formato=tx2"};
  if (!TNFSeTX2::cidadePropria(cidade)) texto.push_back("padrao=TecnoNFSe");
  texto.push_back("nomecidade=" + cidade);
  std::string ultimo;
  int notas = 0;
  for (selecao.First(); !selecao.Eof(); selecao.Next(), ++notas) {
    TNFe nota;
    nota.id_nota = selecao.FieldByName("ID_NOTA_FISCAL")->AsInteger();
    // The note goes to processing before its text is built and sent. If the build or the request
    // then throws, nothing here moves it back: Resolver asks the manager later and settles it.
    nfe().setarNFeProcessamento(nota.id_nota);
    TX2.gerarNFSe(nota);
    texto.insert(texto.end(), nota.NFe.begin(), nota.NFe.end());
    ultimo = selecao.FieldByName("NUMERO_DOCUMENTO")->AsString();
    c_.exibirLog("NFSe " + ultimo + " adicionada ao lote.");
  }
  c_.exibirLog("Enviando Lote...aguardando retorno...");
  const std::string resposta = c_.Manager.EnviaTexto("nfse", texto);
  const std::string d = c_.delimitador();
  // `linha` is a copy because both branches below replace it with the reply of a consult, and the
  // shared steps after them read that reply.
  for (std::string linha : Linhas(resposta)) {
    try {
      // Tested before validaException so that an RPS the manager already holds is looked up and
      // its present situation applied, instead of being logged as a refusal. This path shows no
      // key dialog and posts no resolve.
      if (UpperCase(linha).find("ESPDMANNFSEJAEXISTE") != std::string::npos) {
        linha = consultarNFSeJaExistente(linha);
      } else {
        // The handle is the text before the first delimiter, or the whole line when there is none.
        // An empty handle ends the reading of the reply, so lines after a blank one are not
        // processed.
        const std::string handle = linha.substr(0, linha.find(d));
        if (handle.empty()) break;
        c_.Manager.validaException(linha);
        // The key typed is written on the rows of the RPS the dialog names:
        // it must be this line's RPS, not the batch's last one.
        Owned<TF_eDocSetaChaveNFSe> dialogo = Create<TF_eDocSetaChaveNFSe>();
        // The number sent is a sure fallback only in a batch of one. With one note numbered 1530
        // the fallback is "1530"; with three notes it is empty, and the dialog then refuses OK
        // because it has no RPS to write on.
        dialogo->edNFSe->SetText(rpsDoHandle(handle, notas == 1 ? ultimo : std::string()));
        MostraDialogoChave(*dialogo);
        // The dialog goes now, and with it its own connection to the manager's database, before
        // the requests that follow.
        dialogo.reset();
        // The resolve comes after the dialog so that the manager works on the row with the key
        // already written, and the consult by handle comes last so that it reads the outcome of
        // both.
        c_.Manager.Post(
            "/ManagerAPIWeb/nfse/resolve",
            {{"NomeCidade", nomeCidadeManager("NOME_CIDADE_MANAGER")}, {"Handle", handle}});
        linha = consultarNFSePorHandle(handle);
      }
      // Checks the consult's reply, whichever branch made it. The earlier check covered only the
      // line of the batch reply.
      c_.Manager.validaException(linha);
      TRetornoManager r;
      interpretarRetornoNFSe(linha, r);
      aplicarSituacaoNFSe(r);
      nfe().registrarRetornoLog(r, "NFS-e");
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      c_.exibirLog(e.what(), clRed);
      c_.remarcarSelecao(&selecao);
    }
  }
}

// Adapts an NFS-e consult reply to the shared reader. If the delimiter were a comma,
// "55,1530,ok,AUTORIZADA" would become "55,1530,,ok,AUTORIZADA". A reply with fewer than two
// delimiters goes to the reader unchanged.
void TNFSeTransmissao::interpretarRetornoNFSe(const std::string& resposta, TRetornoManager& r) {
  // The NFS-e consult carries no status code: an empty one goes in its place
  // so that the reply reads as the other kinds' (motive, then situation).
  const std::string d = c_.delimitador();
  std::string linha = resposta;
  const size_t primeiro = linha.find(d);
  const size_t segundo =
      primeiro == std::string::npos ? std::string::npos : linha.find(d, primeiro + d.size());
  if (segundo != std::string::npos) linha.insert(segundo, d);
  c_.Manager.lerRetornoConsulta(linha, r, 0, TPaginaRetorno::NFSe,
                                [this](const std::string& s) { return c_.descricaoSituacao(s); });
  // The key field of this reply is read as the note's id, the same value the notes are looked up
  // by as idintegracao. Text that is not a number gives 0.
  if (!r.chaveAcesso.empty()) r.id_documento = StrToFloatDef(r.chaveAcesso, 0);
  const std::string sit = UpperCase(r.situacao);
  // Both names mean here that the note is not authorised, and "D" makes aplicarSituacaoNFSe
  // discard it at the manager and reopen it for entry.
  if (sit == "REGISTRADA" || sit == "PENDENTE") r.situacao = "D";
  if (r.descricaoRetorno.empty()) r.descricaoRetorno = r.descricaoSituacao;
}

// Turns the situation letter into the change of the note's row. Letters other than A, G, C, P and
// D leave the note as it is.
void TNFSeTransmissao::aplicarSituacaoNFSe(TRetornoManager& r) {
  const std::string& s = r.situacao;
  if (s == "A") {
    try {
      // The date travels as text, and the block's TO_DATE needs day, month, year and a 24-hour
      // time; text it cannot parse raises an error, rethrown below with a translated message. The
      // block commits by itself, so an authorisation stays recorded whatever happens to later
      // lines.
      ExecutaSQL(kSqlNFSeAutorizada, {{"ID_NOTA", Variant(r.id_documento)},
                                      {"DATA_AUTORIZACAO", Variant(r.dataAutorizacao)},
                                      {"NUMERO_PROTOCOLO", Variant(r.protocolo)}});
    } catch (const std::exception& e) {
      throw Exception("Problemas ao setar a NFe para Autorizada\r" + TraduzMensagemErro(e.what()));
    }
  } else if (s == "G") {
    nfe().setarNFeDenegada(r.id_documento);
  } else if (s == "C") {
    nfe().setarSituacaoNFeCancelada(r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento,
                                    r.id_documento);
  } else if (s == "P") {
    nfe().setarNFeProcessamento(r.id_documento);
  } else if (s == "D") {
    // The discard must come first. If it fails it throws, and the note does not return to entry
    // while the manager still holds its RPS.
    descartarNFSe(NumeroSQL(r.id_documento));
    nfe().setarNFeDigitacao(r.id_documento);
  }
}

std::string TNFSeTransmissao::consultarNFSePorHandle(const std::string& handle) {
  return c_.Manager.Get(std::string(kCampos) +
                        "&visao=TspdNFSe&Filtro=handle=" + CodificaURL(handle));
}

// A lookup that must not stop the batch: a refusal, a reply that finds nothing, a blank number and
// any error other than EAbort all give `seNaoAchar`.
std::string TNFSeTransmissao::rpsDoHandle(const std::string& handle,
                                          const std::string& seNaoAchar) {
  try {
    const std::string resposta = consultarNFSePorHandle(handle);
    if (TManagerEdoc::validaExceptionSemRetornarExcecao(resposta) || !nfseEncontrada(resposta))
      return seNaoAchar;
    TRetornoManager r;
    interpretarRetornoNFSe(resposta, r);
    return Trim(r.numero_documento).empty() ? seNaoAchar : Trim(r.numero_documento);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // Without the manager's word the dialog names no RPS it cannot vouch for.
    return seNaoAchar;
  }
}

std::string TNFSeTransmissao::consultarNFSePorIntegracao(const std::string& id) {
  return c_.Manager.Get(std::string(kCampos) +
                        "&visao=TspdNFSe&Filtro=idintegracao=" + CodificaURL(id));
}

std::string TNFSeTransmissao::consultarNFSePorRps(const std::string& cnpj, const std::string& rps,
                                                  const std::string& serie) {
  return c_.Manager.Get(std::string(kCampos) + "&Visao=TspdNFSe&Filtro=cnpj=" + CodificaURL(cnpj) +
                        "+and+nrps=" + CodificaURL(rps) + "+and+serie=" + CodificaURL(serie));
}

// Takes number and series from the manager's message: "rps(1530)" and "série(1)" give "1530" and
// "1". The match is case-sensitive, and a part not found goes into the filter empty.
std::string TNFSeTransmissao::consultarNFSeJaExistente(const std::string& resposta) {
  return consultarNFSePorRps(cnpjEmpresa(), Entre(resposta, "rps("), Entre(resposta, "série("));
}

// Any reply without the word counts as found, even an empty one. That is why
// resolverDocumentosNFSe also tests the trimmed reply for emptiness.
bool TNFSeTransmissao::nfseEncontrada(const std::string& resposta) {
  return AnsiUpperCase(resposta).find("NENHUM") == std::string::npos;
}

// Asks for the single field "handle" and at most one row, so the trimmed reply is the handle
// itself and needs no splitting.
std::string TNFSeTransmissao::obterHandleNFSe(const std::string& id) {
  const std::string resposta = c_.Manager.Get(
      "/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=" +
      CodificaURL(cnpjEmpresa()) + "+and+idintegracao=" + CodificaURL(id));
  if (!nfseEncontrada(resposta))
    throw Exception("NFSe não encontrada no Manager e-Doc! CNPJ " + cnpjEmpresa() +
                    "Código Integração: " + id);
  return Trim(resposta);
}

// `id` is the integration id, not the handle, so a note the manager does not hold fails at the
// lookup and no discard is posted. Errors are rethrown with a prefix, because aplicarSituacaoNFSe
// must not go on after one.
void TNFSeTransmissao::descartarNFSe(const std::string& id) {
  try {
    const std::string handle = obterHandleNFSe(id);
    c_.Manager.validaException(c_.Manager.Post(
        "/ManagerAPIWeb/nfse/descarta",
        {{"NomeCidade", nomeCidadeManager("NOME_CIDADE_DESCARTE")}, {"handle", handle}}));
  } catch (const std::exception& e) {
    throw Exception("Problemas ao descartar NFse do Manager e-Doc!" + std::string(e.what()));
  }
}

void TNFSeTransmissao::Resolver() {
  TQuery* selecao = selecionarNFSe();
  if (!nfe().verificaSelecaoEnvio('R')) return;
  consultarStatusNFSe();
  c_.limparLog();
  c_.exibirLog("Resolvendo...");
  resolverDocumentosNFSe(*selecao);
  c_.exibirLog("");
  c_.remarcarSelecao(selecao);
}

// Looks for each note by integration id and then by company, number and series. Either reply
// passes through the same steps as a batch answer, and an error on one note is logged before the
// next is tried.
void TNFSeTransmissao::resolverDocumentosNFSe(TQuery& selecao) {
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string id = selecao.FieldByName("ID_NOTA_FISCAL")->AsString();
    const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO")->AsString();
    try {
      c_.exibirLog("NFSe " + numero);
      c_.exibirLog("Consultando primeira tentativa...");
      std::string resposta = consultarNFSePorIntegracao(id);
      c_.Manager.validaException(resposta);
      if (!nfseEncontrada(resposta)) {
        c_.exibirLog("  NFSe não localizada...");
        c_.exibirLog("Consultando segunda tentativa......");
        resposta =
            consultarNFSePorRps(cnpjEmpresa(), numero, selecao.FieldByName("SERIE")->AsString());
        c_.Manager.validaException(resposta);
      }
      if (nfseEncontrada(resposta) && !Trim(resposta).empty()) {
        c_.exibirLog("Resolvendo NFSe...");
        TRetornoManager r;
        interpretarRetornoNFSe(resposta, r);
        aplicarSituacaoNFSe(r);
        nfe().registrarRetornoLog(r, "NFS-e");
      } else {
        // Neither lookup found the RPS, so there is nothing to discard and the note simply returns
        // to entry, ready to be sent again.
        nfe().setarNFeDigitacao(StrToFloatDef(id, 0));
        c_.exibirLog("  NFSe não localizada, envie-a novamente...");
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      c_.exibirLog(e.what(), clRed);
      c_.remarcarSelecao(&selecao);
    }
  }
}

// The note's id does the search, since it is the integration id. The reply is only read into
// `retorno`: no situation is applied here.
void TNFSeTransmissao::Consultar(const std::string& chave, TRetornoManager& retorno, double id) {
  (void)chave;
  interpretarRetornoNFSe(consultarNFSePorIntegracao(NumeroSQL(id)), retorno);
}

// Goes through the whole selection before refusing, so that one message names all the notes at
// fault: 101 in 'A', 102 in 'P' and 103 in 'D' give "102,103".
void TNFSeTransmissao::verificaSelecaoReenviarEmailNFSe(TQuery& selecao) {
  if (selecao.IsEmpty()) Recusa("Atenção! Selecione uma NFS-e para prosseguir! ");
  std::string recusadas;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string s = selecao.FieldByName("SITUACAO")->AsString();
    if (s != "A" && s != "C")
      recusadas +=
          (recusadas.empty() ? "" : ",") + selecao.FieldByName("NUMERO_DOCUMENTO")->AsString();
  }
  if (!recusadas.empty())
    Recusa("Para a(s) NFSe(s) " + recusadas +
           " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
           "de NFSes Autorizadas ou Canceladas! ");
}

void TNFSeTransmissao::ReenviarEmail() { gerenciaReenvioemailsNFSe(*selecionarNFSe()); }

void TNFSeTransmissao::gerenciaReenvioemailsNFSe(TQuery& selecao) {
  verificaSelecaoReenviarEmailNFSe(selecao);
  if (MessageDlg("Deseja reenviar o email da NFS-e?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  c_.limparLog();
  c_.habilitarBotoes(false);
  // The buttons must come back on both ways out. Most errors of a note are logged inside
  // enviarEmailNFSe and the loop goes on; what escapes it, such as EAbort, ends the resend.
  try {
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      enviarEmailNFSe(selecao.FieldByName("CHAVE_ACESSO")->AsString(),
                      selecao.FieldByName("ID_NOTA_FISCAL")->AsString(),
                      ValorOuZero(selecao.FieldByName("ID_ENTIDADE_DEST")->Value()),
                      selecao.FieldByName("NUMERO_DOCUMENTO")->AsString(),
                      selecao.FieldByName("NOME_DEST")->AsString());
  } catch (...) {
    c_.habilitarBotoes(true);
    throw;
  }
  c_.habilitarBotoes(true);
}

// One request goes out per registered address. An address the manager refuses throws out of the
// loop, so the note's remaining addresses are not tried, but the caller still moves on to the next
// note.
void TNFSeTransmissao::enviarEmailNFSe(const std::string& chave, const std::string& id,
                                       double idEntidade, const std::string& numero,
                                       const std::string& nome) {
  (void)chave;
  try {
    c_.exibirLog("Configurando envio de email...");
    c_.exibirLog("Carregando parâmetros...");
    Owned<TQuery> emails =
        AbreQuery(kSqlEmailsDestinatario, {{"ID_ENTIDADE", Variant(idEntidade)}});
    if (emails->IsEmpty()) {
      c_.exibirLog("Não existe email cadastrado para destinatário: " + nome + ", nota :" + numero,
                   clRed);
      return;
    }
    const std::string handle = obterHandleNFSe(id);
    // The city here is the one the batch header carries, from the company's e-doc parameters, and
    // not one of the names nomeCidadeManager reads. The company is the note's own, found by its
    // id.
    const std::string cidade = TNFSeTX2::cidadeEmpresa(c_.empresaNotaFiscal(StrToFloatDef(id, 0)));
    for (emails->First(); !emails->Eof(); emails->Next()) {
      c_.exibirLog("Enviando email...");
      const std::string resposta = c_.Manager.Post(
          "/ManagerAPIWeb/nfse/email",
          {{"EmailTomador", emails->FieldByName("EMAIL")->AsString()},
           {"Handle", handle},
           {"CNPJ", cnpjEmpresa()},
           {"NomeCidade", cidade},
           {"EmailCCo", ""},
           {"EmailCC", ""},
           {"Assunto", "Envio de Nota de Serviço Eletronica - " + numero},
           {"Texto",
            "Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: " +
                numero}});
      c_.exibirLog("Recuperando retorno...");
      c_.Manager.validaException(resposta);
      c_.exibirLog(resposta + "! Nota: " + numero + " ! Destinatário :" + nome, clGreen);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.habilitarBotoes(true, true);
    c_.exibirLog(e.what(), clRed);
  }
}

}  // namespace vorta
