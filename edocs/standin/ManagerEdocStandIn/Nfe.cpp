// The NF-e and NFC-e verbs and the print manager.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "edocs/standin/ManagerEdocStandIn/Comum.h"

namespace vorta::edoc {

// Takes a batch that the "envia" verb has parsed. Every access key is checked before any document
// is touched, so one bad key refuses the whole batch and leaves documentos and ordem as they were.
// A held document that was rejected or is still pending is processed again and replaced; one
// already authorised or cancelled keeps its contents.
Resposta ManagerEdocStandIn::Estado::RecebeLote(std::vector<Documento>& novos,
                                                const std::string& lote) {
  for (Documento& doc : novos)
    if (!ChaveAcessoValida(doc.Chave))
      return {200, Erro("EspdManTx2Exception", "Chave de acesso inválida: " + doc.Chave)};
  for (Documento& doc : novos) {
    doc.Lote = lote;
    auto existente = documentos.find(doc.Chave);
    if (existente != documentos.end() &&
        (existente->second.Situacao == "AUTORIZADA" || existente->second.Situacao == "CANCELADA")) {
      // The authority has it already: a duplicate, answered on the batch.
      existente->second.Lote = lote;
      // Skipping Processa keeps the first protocol and date. Since the held document now carries
      // the new batch number, a consult by that batch finds it.
      continue;
    }
    // Settles Situacao, which the e-mail mark on the next line depends on: a document that is not
    // authorised is stored without being marked as sent.
    Processa(doc);
    if (!doc.Emails.empty() && doc.Situacao == "AUTORIZADA") doc.EmailEnviado = "S";
    // Only a key not yet held joins ordem, so a resent document keeps its first place and is
    // listed once. The test uses the lookup made before the insertion below.
    if (existente == documentos.end()) ordem.push_back(doc.Chave);
    documentos[doc.Chave] = doc;
  }
  // The count covers duplicates too: batch 7 with three documents, one of them already authorised,
  // answers "Lote 7 processado", the delimiter and 3.
  return {200, "Lote " + lote + " processado" + d() + std::to_string(novos.size())};
}

// Turns the configured distribution status into the body of the "documento=dfe" answer. The three
// codes below carry their reason text, and text that is not a number becomes the manager's own
// error with that text as its message.
std::string ManagerEdocStandIn::Estado::RespostaDistribuicao() const {
  const std::string& status = opcoes.StatusDistribuicao;
  if (status == "138") return "138" + d() + "Documento localizado para o Destinatário";
  if (status == "656") return "656" + d() + "Rejeição: Consumo Indevido";
  if (status == "137") return "137" + d() + "Nenhum documento localizado para o Destinatário";
  // Anything but a status code: the manager itself fails the request.
  if (status.find_first_not_of("0123456789") != std::string::npos)
    return Erro("EspdManException", status);
  // Another numeric code is answered with its delimiter and no reason, so the client still finds
  // two fields.
  return status + d();
}

// Serves both document types: tipo picks the error name, the answer layout and some rules, while
// documentos and ordem are shared by all types. Each verb's branch returns, so reaching the end
// means an unknown verb. Errors travel in the body with HTTP status 200. Responder calls this with
// the mutex held, so nothing here may lock it again.
Resposta ManagerEdocStandIn::Estado::Nfe(const std::string& verboBruto, Requisicao& r,
                                         const std::string& tipo) {
  const std::string verbo = Minusculas(verboBruto);
  const bool nfce = tipo == "nfce";
  const std::string naoEncontrada =
      nfce ? "EspdManNFCeHandleNotFoundException" : "EspdManNFeHandleNotFoundException";

  if (verbo == "envia") {
    if (r.Metodo != "POST" || !Tem(r.Campos, "arquivo"))
      return {200, Erro("EspdManException", "Campo arquivo não informado.")};
    // Not a batch: the request for the documents the authority holds for
    // the company, answered with its distribution status.
    if (!nfce && Minusculas(Apara(Valor(r.Campos, "arquivo"))) == "documento=dfe")
      return {200, RespostaDistribuicao()};
    // The parser's state: atual holds the document opened by INCLUIR until SALVAR moves it to
    // novos. Tags are read by line, and a tag that is not recognised is kept only in the
    // document's Tx2.
    std::string lote;
    bool ignorarModo = false;
    std::vector<Documento> novos;
    std::optional<Documento> atual;
    for (const std::string& bruta : Linhas(Valor(r.Campos, "arquivo"))) {
      std::string linha = Apara(bruta);
      if (linha.empty()) continue;
      size_t igual = linha.find('=');
      std::string nome = linha.substr(0, igual);
      std::string valor = igual == std::string::npos ? "" : linha.substr(igual + 1);
      // Runs before the line is interpreted, so SALVAR ends up in the stored text as well. INCLUIR
      // finds no open document to append to, which is why its own branch starts Tx2 with it.
      if (atual) atual->Tx2 += linha + "\r\n";
      // The sale points write the same tags in capitals.
      const std::string n = Maiusculas(nome);
      // NumLote counts as the batch number only outside a document. Further down, the key drops
      // whatever precedes its first digit, so "ID_A03=NFe35" gives "35"; with no digit at all,
      // std::min turns npos into the value's length and the key comes out empty instead of substr
      // throwing.
      if (!atual && nome == "NumLote")
        lote = valor;
      else if (Minusculas(nome) == "ignorarmodo")
        ignorarModo = Minusculas(valor) == "true";
      else if (linha == "INCLUIR")
        atual = Documento(), atual->Tipo = tipo, atual->Tx2 = "INCLUIR\r\n";
      else if (linha == "SALVAR" && atual)
        novos.push_back(*atual), atual.reset();
      else if (atual && n == "ID_A03")
        atual->Chave = valor.substr(std::min(valor.size(), valor.find_first_of("0123456789")));
      else if (atual && n == "NNF_B08")
        atual->Numero = valor;
      else if (atual && n == "SERIE_B07")
        atual->Serie = valor;
      else if (atual && n == "TPEMIS_B22")
        atual->FormaEmissao = valor;
      else if (atual && nome == "EmailDestinatario")
        atual->Emails = valor;
    }
    // Applied after the loop because the tag holds for the whole batch and may stand after some of
    // its documents. It must be set before RecebeLote, since Processa reads it for the NFC-e
    // contingency.
    for (Documento& doc : novos) doc.IgnorarModo = ignorarModo;
    // A document still open here never met its SALVAR, so a text cut short is refused whole and
    // none of its documents is registered.
    if (lote.empty() || novos.empty() || atual)
      return {200, Erro("EspdManTx2Exception", "Texto TX2 sem lote ou sem documento completo.")};
    return RecebeLote(novos, lote);
  }

  if (verbo == "consulta") {
    std::string filtro = Valor(r.Consulta, "Filtro");
    const std::vector<std::string> campos = CamposDaConsulta(Valor(r.Consulta, "Campos"));
    // "chave=<key> and situacao=AUTORIZADA" narrows to a situation.
    std::string situacaoFiltro;
    // The suffix " and situacao=" is 14 characters long. In "chave=123 and situacao=AUTORIZADA" it
    // is found at 9, so the situation starts at 23 and the filter shrinks to "chave=123". The
    // situation has to be taken before the filter is cut.
    if (size_t e = Minusculas(filtro).find(" and situacao="); e != std::string::npos) {
      situacaoFiltro = filtro.substr(e + 14);
      filtro = filtro.substr(0, e);
    }
    const auto [por, valor] = FiltroDe(filtro);
    std::string resposta;
    // Walking ordem lists the documents in the order they arrived, whatever order the map keeps.
    for (const std::string& chave : ordem) {
      auto it = documentos.find(chave);
      if (it == documentos.end()) continue;
      const Documento& doc = it->second;
      // An NFC-e consult sees NFC-e only; the NF-e consult makes no check on the type.
      if (nfce && doc.Tipo != "nfce") continue;
      if (!situacaoFiltro.empty() && Maiusculas(doc.Situacao) != Maiusculas(situacaoFiltro))
        continue;
      // Only "lote" and "chave" select anything. Another filter name matches no document, and the
      // answer is then an empty body rather than an error.
      if ((por == "lote" && doc.Lote == valor) || (por == "chave" && doc.Chave == valor)) {
        if (!resposta.empty()) resposta += "\r\n";
        resposta += LinhaConsulta(doc, campos);
      }
    }
    return {200, resposta};
  }

  if (verbo == "resolve" || verbo == "descarta") {
    std::string chave = Valor(r.Campos, "chaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end()) return {200, Erro(naoEncontrada, "NF-e não encontrada: " + chave)};
    if (verbo == "descarta") {
      documentos.erase(it);
      // documentos and ordem must lose the key together, because other code walks ordem and looks
      // each key up. chave is a copy of the request's field, so it outlives the erased entry.
      ordem.erase(std::remove(ordem.begin(), ordem.end(), chave), ordem.end());
      return {200, "OK" + d() + "NF-e descartada"};
    }
    Documento& doc = it->second;
    // Only a pending document is decided again, under the mode and outcome now in force: an NF-e
    // registered under FSDA is authorised here once the mode is back to Normal, unless another
    // outcome was set. Settled documents keep their protocol, and the answer is OK either way.
    if (doc.Situacao == "RECEBIDA" || doc.Situacao == "REGISTRADA" || doc.Situacao == "ENVIADA")
      Processa(doc);
    return {200, "OK" + d() + "NF-e resolvida"};
  }

  if (verbo == "cancela") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end()) return {200, Erro(naoEncontrada, "NF-e não encontrada: " + chave)};
    Documento& doc = it->second;
    // A second cancel of the same key also ends here, as the document is CANCELADA by then.
    if (doc.Situacao != "AUTORIZADA")
      return {200,
              "539" + d() + chave + d() + "Rejeição: NF-e não autorizada não pode ser cancelada"};
    // A refusal set by the test works once: it is copied out, erased and answered, and the
    // document stays authorised, so the next cancel goes through. The copy must come before the
    // erase, which destroys the entry.
    if (auto rec = recusasCancelamento.find(chave); rec != recusasCancelamento.end()) {
      auto [cstat, motivo] = rec->second;
      recusasCancelamento.erase(rec);
      // The first field, where a successful NFC-e cancel has its protocol, is left empty.
      if (nfce) return {200, d() + cstat + d() + motivo};
      return {200, cstat + d() + chave + d() + motivo};
    }
    doc.Situacao = "CANCELADA";
    doc.CStat = "135";
    doc.Motivo = "Evento registrado e vinculado a NF-e";
    doc.ProtocoloCancelamento = NovoProtocolo();
    doc.DataCancelamento = Agora();
    doc.JustificativaCancelamento = Valor(r.Campos, "Justificativa");
    // The layouts differ: NFC-e answers protocol, code and text, NF-e answers code, key and text.
    if (nfce)
      return {200,
              doc.ProtocoloCancelamento + d() + "135" + d() + "Cancelamento de NFC-e homologado"};
    return {200, "135" + d() + chave + d() + "Cancelamento de NF-e homologado"};
  }

  if (verbo == "xml") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() ||
        (it->second.Situacao != "AUTORIZADA" && it->second.Situacao != "CANCELADA"))
      return {200, Erro(naoEncontrada, "XML da NF-e não encontrado: " + chave)};
    return {200, XmlAutorizado(it->second)};
  }

  if (verbo == "status" && nfce)
    // The NFC-e answer names the normal service right after the mode.
    return {200, "[Status]\r\nAMBIENTE=" + opcoes.Ambiente + "\r\nMODOATUAL=" + modos["nfce"] +
                     "\r\nNORMAL=107|Serviço em Operação\r\nSCAN=108|Serviço SCAN Paralisado" +
                     "\r\nNORMAL=107|Serviço em Operação\r\n[Estatística]\r\nDocumentos=" +
                     std::to_string(documentos.size())};
  if (verbo == "status") {
    // A date set through CertificadoVencido replaces the whole NF-e status answer with the failure
    // text.
    if (!vencido.empty())
      return {200, "Falha na consulta do status: CERTIFICADO VENCIDO EM " + vencido};
    return {200, "[Status]\r\nAMBIENTE=" + opcoes.Ambiente + "\r\nMODOATUAL=" + modos["nfe"] +
                     "\r\nSCAN=107 Serviço SCAN em Operação\r\nNORMAL=107 Serviço em Operação" +
                     "\r\n[Estatística]\r\nDocumentos=" + std::to_string(documentos.size())};
  }

  // NFC-e handles its mode here, but a GetConfig request falls through to the branch below, which
  // both types share.
  if (verbo == "modo" && nfce && !Tem(r.Consulta, "GetConfig")) {
    // The sale points' modes: "1" normal, "FSDA", "10" offline.
    if (Tem(r.Consulta, "Modo")) {
      std::string novo = Valor(r.Consulta, "Modo");
      if (novo != "1" && novo != "FSDA" && novo != "10")
        return {200, Erro("EspdManException", "Modo inválido: " + novo)};
      // The code is stored as a name, so "10" becomes "Offline" and "1" becomes "Normal", while
      // the answer repeats the code that was sent.
      modos["nfce"] = novo == "1" ? "Normal" : novo == "10" ? "Offline" : novo;
      return {200, "OK" + d() + "Modo de emissão alterado para " + novo};
    }
    return {200, modos["nfce"]};
  }
  if (verbo == "modo") {
    if (Tem(r.Consulta, "GETVENCIMENTOCERTIFICADO")) return {200, vencimento};
    if (Tem(r.Consulta, "GetConfig"))
      return {200, std::string("NumeroAutomatico=") + (numeracaoAutomatica[tipo] ? "1" : "0") +
                       "\r\nVersaoLayout=4.00"};
    if (Tem(r.Consulta, "ImprimirUnidadeTributada")) return {200, "OK" + d() + "Configurado"};
    if (Tem(r.Consulta, "Modo")) {
      std::string novo = Valor(r.Consulta, "Modo");
      std::string m = Maiusculas(novo);
      if (m != "NORMAL" && m != "FSDA" && m != "SVCAN" && m != "SVCRS" && m != "EPEC")
        return {200, Erro("EspdManException", "Modo inválido: " + novo)};
      // Kept in the case it was sent in. The check above and Processa both compare in capitals, so
      // "svcan" is accepted and read back as "svcan".
      modos["nfe"] = novo;
      return {200, "OK" + d() + "Modo de emissão alterado para " + novo};
    }
    return {200, modos["nfe"]};
  }

  if (verbo == "imprime") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    // A supplier's NF-e the manager downloaded for the plant prints as the
    // plant's own do: its DANFE comes from the XML the manager holds.
    if (!documentos.count(chave) && !(tipo == "nfe" && xmlsFornecedor.count(chave)))
      return {200, Erro(naoEncontrada, "NF-e não encontrada: " + chave)};
    std::string modo = Valor(r.Consulta, "ModoImpressao");
    // Recorded before the way of printing is chosen, so PDF and paper requests both show up in
    // Impressoes. An explicit ModoImpressao wins over url=1: only with an empty mode does url=1
    // count as PDF.
    impressoes.push_back({tipo, chave, Valor(r.Consulta, "Impressora"),
                          modo.empty() && Valor(r.Consulta, "url") == "1" ? "PDF" : modo});
    if (Minusculas(modo) == "pdf" || (modo.empty() && Valor(r.Consulta, "url") == "1"))
      return {200, Endereco() + "/ManagerAPIWeb/arquivos/" + chave + ".pdf"};
    NaImpressora("DANFE", chave);
    return {200, "OK" + d() + "Documento enviado para a impressora"};
  }

  if (verbo == "email") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end()) return {200, Erro(naoEncontrada, "NF-e não encontrada: " + chave)};
    // Marks the document as sent and replaces its addresses with those of the request, whatever
    // its situation.
    it->second.EmailEnviado = "S";
    it->second.Emails = Valor(r.Campos, "EmailDestinatario");
    return {200, "Email enviado com sucesso"};
  }

  return {200, Erro("EspdManException", "Verbo não suportado: " + tipo + "/" + verboBruto)};
}

// The print manager takes a document to print at the sale point.
Resposta ManagerEdocStandIn::Estado::ImprimeGerenciador(const Requisicao& r) {
  const std::string chave = Valor(r.Campos, "chave");
  if (!documentos.count(chave))
    return {200, Erro("EspdManNFCeHandleNotFoundException", "Documento não encontrado: " + chave)};
  // The printer's place is left empty and Visao goes where the other verbs record the print mode.
  impressoes.push_back({"printmanager", chave, {}, Valor(r.Campos, "Visao")});
  return {200, "OK" + d() + "Documento enviado ao gerenciador de impressão"};
}

// ---- CT-e --------------------------------------------------------------------------
// The CT-e verbs answer as the NF-e ones do; the text is the CT-e's TX2: an
// optional batch header ("incluirenviCTe", "idLote=", "versao=",
// "salvarenviCTe"), "Formato=tx2", then each CT-e from "incluirCTe" to the
// next one or the end.

std::string ManagerEdocStandIn::Estado::XmlCancelamentoCTe(const Documento& doc) const {
  // Does not look at the situation itself. LinhaConsulta asks for it only when the document is
  // CANCELADA, which is when a cancel protocol and date are expected.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoCTe versao=\"3.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/cte\"><eventoCTe><infEvento><chCTe>" +
         doc.Chave + "</chCTe><tpEvento>110111</tpEvento><nProt>" + doc.ProtocoloCancelamento +
         "</nProt><dhRegEvento>" + doc.DataCancelamento +
         "</dhRegEvento></infEvento></eventoCTe></procEventoCTe>";
}

}  // namespace vorta::edoc
