// The NFS-e verbs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "edocs/standin/ManagerEdocStandIn/Comum.h"

namespace vorta::edoc {

// An NFS-e goes through two steps: "envia" stores each RPS as ENVIADA under a new handle, and
// "resolve" has Processa decide it. Clients name a document by handle, by integration id (its key
// in documentos) or by RPS number and series, depending on the verb. Responder holds the mutex
// throughout.
Resposta ManagerEdocStandIn::Estado::Nfse(const std::string& verboBruto, Requisicao& r) {
  const std::string verbo = Minusculas(verboBruto);
  const std::string naoEncontrada = "EspdManNFSeHandleNotFoundException";
  // Scans for the handle, since the map is keyed by integration id, and checks the type because
  // the map holds every kind of document. The pointer leads into documentos and is valid until
  // that entry is erased; null means no such handle.
  auto porHandle = [this](const std::string& handle) -> Documento* {
    for (auto& [chave, doc] : documentos)
      if (doc.Tipo == "nfse" && doc.Handle == handle) return &doc;
    return nullptr;
  };

  if (verbo == "modo" && Tem(r.Consulta, "GETVENCIMENTOCERTIFICADO")) return {200, vencimento};
  if (verbo == "envia") {
    if (r.Metodo != "POST" || !Tem(r.Campos, "arquivo"))
      return {200, Erro("EspdManException", "Campo arquivo não informado.")};
    std::vector<Documento> rps;
    std::optional<Documento> atual;
    for (const std::string& bruta : Linhas(Valor(r.Campos, "arquivo"))) {
      const std::string linha = Apara(bruta);
      const size_t igual = linha.find('=');
      const std::string nome = Maiusculas(linha.substr(0, igual));
      const std::string valor = igual == std::string::npos ? "" : linha.substr(igual + 1);
      // There is no closing tag: each INCLUIRRPS ends the RPS before it and opens the next, and
      // the last one is added after the loop.
      if (linha == "INCLUIRRPS") {
        if (atual) rps.push_back(*atual);
        atual = Documento();
        atual->Tipo = "nfse";
      }
      // Lines ahead of the first INCLUIRRPS belong to no RPS and are dropped.
      if (!atual) continue;
      atual->Tx2 += linha + "\r\n";
      if (nome == "IDINTEGRACAO")
        atual->Chave = valor;
      else if (nome == "NUMERORPS" || nome == "NUMERORT")
        atual->Numero = valor;
      else if (nome == "SERIERPS" || nome == "CODIGOSERIERT")
        atual->Serie = valor;
      else if (nome == "EMAILDESTINATARIO")
        atual->Emails = valor;
    }
    if (atual) rps.push_back(*atual);
    if (rps.empty()) return {200, Erro("EspdManTx2Exception", "Lote sem RPS.")};
    // The provider's CNPJ comes from the login cookie, not from the text. Everything after the
    // first "=" is read as pairs; without any "=", npos + 1 wraps to 0 and the whole cookie is
    // read.
    const auto cookie = Pares(r.Cookie.substr(r.Cookie.find('=') + 1));
    std::string resposta;
    // Each RPS gets its own line in the answer, so one that exists already does not hold back the
    // others.
    for (Documento& doc : rps) {
      if (!resposta.empty()) resposta += "\r\n";
      bool existe = false;
      // Number and series together identify an RPS. As each one is stored before the next is
      // checked, a pair repeated inside the same batch is refused the second time.
      for (const auto& [chave, outro] : documentos)
        existe = existe ||
                 (outro.Tipo == "nfse" && outro.Numero == doc.Numero && outro.Serie == doc.Serie);
      if (existe) {
        resposta += Erro("EspdManNFSeJaExisteException",
                         "O RPS rps(" + doc.Numero + ") série(" + doc.Serie + ") já existe.");
        continue;
      }
      // Drawn only for an accepted RPS, so refused ones use up no handle.
      doc.Handle = std::to_string(++handles);
      doc.Cnpj = Valor(cookie, "cnpj");
      doc.Situacao = "ENVIADA";
      doc.Motivo = "RPS recebido";
      // Has to be tested before the assignment below, which creates the entry and would make every
      // key look known.
      if (!documentos.count(doc.Chave)) ordem.push_back(doc.Chave);
      documentos[doc.Chave] = doc;
      resposta += doc.Handle + d() + "RPS recebido";
    }
    return {200, resposta};
  }

  if (verbo == "consulta") {
    std::string filtro = Valor(r.Consulta, "Filtro");
    const std::vector<std::string> campos = CamposDaConsulta(Valor(r.Consulta, "Campos"));
    // "a=1 and b=2": every condition must hold.
    std::map<std::string, std::string> condicoes;
    // Cuts the filter at each " and ", five characters long. In "handle=7 and serie=A" the first
    // cut is at 8 and the next part starts at 13; that part runs to the end at 20, and i becomes
    // 25, which stops the loop. An empty filter still runs once and leaves a condition with an
    // empty name, which no document meets.
    for (size_t i = 0; i <= filtro.size();) {
      size_t f = Minusculas(filtro).find(" and ", i);
      if (f == std::string::npos) f = filtro.size();
      const std::string parte = filtro.substr(i, f - i);
      const size_t igual = parte.find('=');
      condicoes[Minusculas(Apara(parte.substr(0, igual)))] =
          igual == std::string::npos ? "" : Apara(parte.substr(igual + 1));
      i = f + 5;
    }
    std::string resposta;
    for (const std::string& chave : ordem) {
      auto it = documentos.find(chave);
      if (it == documentos.end() || it->second.Tipo != "nfse") continue;
      const Documento& doc = it->second;
      bool atende = true;
      for (const auto& [campo, valor] : condicoes) {
        // A field that is not known yields a control character instead of a value, so an ordinary
        // condition on it fails rather than being ignored.
        const std::string v = campo == "handle"         ? doc.Handle
                              : campo == "idintegracao" ? doc.Chave
                              : campo == "nrps"         ? doc.Numero
                              : campo == "serie"        ? doc.Serie
                              : campo == "cnpj"         ? doc.Cnpj
                                                        : std::string("\x1f");
        atende = atende && v == valor;
      }
      if (!atende) continue;
      if (!resposta.empty()) resposta += "\r\n";
      resposta += LinhaConsulta(doc, campos);
    }
    // Unlike the NF-e consult, an empty result is told in words.
    return {200, resposta.empty() ? std::string("Nenhum registro encontrado") : resposta};
  }

  if (verbo == "resolve" || verbo == "descarta") {
    const std::string handle = Valor(r.Campos, "Handle");
    // Recorded before the handle is looked up, so PedidosNFSe also shows requests for documents
    // that do not exist.
    pedidosNFSe.push_back({verbo, Valor(r.Campos, "NomeCidade"), handle, {}, {}});
    Documento* doc = porHandle(handle);
    if (!doc) return {200, Erro(naoEncontrada, "NFS-e não encontrada: " + handle)};
    if (verbo == "descarta") {
      // Copied first, because doc points into the entry about to be erased and the key is needed
      // again to clean ordem.
      const std::string chave = doc->Chave;
      documentos.erase(chave);
      ordem.erase(std::remove(ordem.begin(), ordem.end(), chave), ordem.end());
      return {200, "OK" + d() + "NFS-e descartada"};
    }
    // Only an RPS still ENVIADA is decided, so resolving an authorised one again keeps its
    // protocol.
    if (doc->Situacao == "ENVIADA") Processa(*doc);
    // Processa has no wording for this type and leaves the NF-e one, which is replaced here.
    if (doc->Situacao == "AUTORIZADA") doc->Motivo = "NFS-e autorizada pela prefeitura";
    return {200, "OK" + d() + "NFS-e resolvida"};
  }

  if (verbo == "email") {
    const std::string handle = Valor(r.Campos, "Handle");
    // The request is only recorded: the document's own e-mail fields stay as they are, unlike in
    // the NF-e verb.
    pedidosNFSe.push_back({verbo, Valor(r.Campos, "NomeCidade"), handle,
                           Valor(r.Campos, "EmailTomador"), Valor(r.Campos, "Assunto")});
    if (!porHandle(handle)) return {200, Erro(naoEncontrada, "NFS-e não encontrada: " + handle)};
    return {200, "Email enviado com sucesso"};
  }

  if (verbo == "exportaxml") {
    // The answer names the first field found empty, in this order; a request that is not a POST is
    // answered as if DtInicial were missing.
    for (const char* campo :
         {"DtInicial", "DtFinal", "NInicial", "NFinal", "Tipo", "NomeCidade", "URL", "CNPJ"})
      if (r.Metodo != "POST" || Valor(r.Campos, campo).empty())
        return {200, Erro("EspdManException", std::string("Campo ") + campo + " não informado.")};
    // The range names the municipality's NFS-e numbers, which this stand-in
    // does not keep: the period and the provider choose the documents.
    const std::string inicio = DataIso(Valor(r.Campos, "DtInicial"));
    const std::string fim = DataIso(Valor(r.Campos, "DtFinal"));
    std::string notas;
    for (const std::string& chave : ordem) {
      // at() throws on an unknown key, so this relies on ordem holding only keys present in
      // documentos, which the send and discard verbs keep true.
      const Documento& doc = documentos.at(chave);
      if (doc.Tipo != "nfse" || doc.Cnpj != Valor(r.Campos, "CNPJ") ||
          (doc.Situacao != "AUTORIZADA" && doc.Situacao != "CANCELADA"))
        continue;
      // The issue date is not a field of the document, so it is read back from the stored TX2.
      // Should several date lines be there, the last one counts.
      std::string emissao;
      for (const std::string& linha : Linhas(doc.Tx2)) {
        const std::string nome = Maiusculas(linha.substr(0, linha.find('=')));
        if (nome == "DATAEMISSAO" || nome == "DATAEMISSAORT")
          emissao = DataIso(linha.substr(linha.find('=') + 1));
      }
      // The dates are compared as text in the form DataIso gives them, and both ends of the period
      // are included. A document without an issue date is left out.
      if (emissao.empty() || emissao < inicio || emissao > fim) continue;
      notas += "<CompNfse><Numero>" + doc.Numero + "</Numero><Serie>" + doc.Serie +
               "</Serie><Handle>" + doc.Handle + "</Handle><Municipio>" +
               Valor(r.Campos, "NomeCidade") +
               "</Municipio><Discriminacao>Serviço de desossa e congelação</Discriminacao>"
               "</CompNfse>";
    }
    if (notas.empty())
      return {200, Erro("EspdManException", "Nenhuma NFS-e encontrada no período.")};
    // Numbered by how many files are already held, so the first is nfse-1.xml. Names stay distinct
    // as long as entries are not removed from exportacoesNFSe.
    const std::string nome = "nfse-" + std::to_string(exportacoesNFSe.size() + 1) + ".xml";
    // As the manager writes its files: UTF-8 with its byte-order mark.
    exportacoesNFSe[nome] =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<ConsultarNfseResposta><ListaNfse>" +
        notas + "</ListaNfse></ConsultarNfseResposta>\r\n";
    // Responder's "arquivos" branch serves the file from this address by looking its name up in
    // exportacoesNFSe.
    return {200, Endereco() + "/ManagerAPIWeb/arquivos/" + nome};
  }

  // Cancel and print name the RPS by the integration id (cancel) or by its
  // number and series (print), with the city the manager knows the company by.
  auto porRps = [this](const std::string& numero, const std::string& serie) -> Documento* {
    // Returns the first match, or null. The send verb refuses a repeated number and series, so
    // documents that came through it have one match at most.
    for (auto& [chave, doc] : documentos)
      if (doc.Tipo == "nfse" && doc.Numero == numero && doc.Serie == serie) return &doc;
    return nullptr;
  };

  if (verbo == "cancela") {
    for (const char* campo : {"NomeCidade", "SerieRPS", "NumRPS", "IDIntegracao", "CNPJ", "Grupo"})
      if (r.Metodo != "POST" || Valor(r.Campos, campo).empty())
        return {200, Erro("EspdManException", std::string("Campo ") + campo + " não informado.")};
    // The integration id is the key the document was stored under, so no scan is needed. The type
    // is still checked, because an NF-e or another document may sit under the key asked for.
    auto it = documentos.find(Valor(r.Campos, "IDIntegracao"));
    if (it == documentos.end() || it->second.Tipo != "nfse")
      return {200, Erro(naoEncontrada, "NFS-e não encontrada: " + Valor(r.Campos, "IDIntegracao"))};
    Documento& doc = it->second;
    if (doc.Situacao != "AUTORIZADA")
      return {200, Erro("EspdManException", "NFS-e não autorizada não pode ser cancelada")};
    doc.Situacao = "CANCELADA";
    doc.ProtocoloCancelamento = NovoProtocolo();
    doc.DataCancelamento = Agora();
    return {200, "OK" + d() + doc.Chave + d() + "Cancelamento de NFS-e homologado"};
  }

  if (verbo == "imprime") {
    Documento* doc = porRps(Valor(r.Consulta, "NumRPS"), Valor(r.Consulta, "SerieRPS"));
    // A request without the city gets the same answer as an unknown RPS.
    if (!doc || Valor(r.Consulta, "NomeCidade").empty())
      return {200, Erro(naoEncontrada, "NFS-e não encontrada: " + Valor(r.Consulta, "NumRPS"))};
    // Here url=1 decides alone and overrides ModoImpressao, the reverse of the NF-e verb.
    const bool pdf = Valor(r.Consulta, "url") == "1";
    impressoes.push_back({"nfse", doc->Chave, Valor(r.Consulta, "Impressora"),
                          pdf ? "PDF" : Valor(r.Consulta, "ModoImpressao")});
    if (pdf) return {200, Endereco() + "/ManagerAPIWeb/arquivos/" + doc->Chave + ".pdf"};
    NaImpressora("NFS-e", doc->Chave);
    return {200, "OK" + d() + "Documento enviado para a impressora"};
  }

  return {200, Erro("EspdManException", "Verbo não suportado: nfse/" + verboBruto)};
}

}  // namespace vorta::edoc
