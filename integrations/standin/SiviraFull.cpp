// The route and delivery service over SOAP 1.1 (document, literal): the
// trips it imports and cancels, each request checked element by element
// against the service's types, in their order.
#include <regex>

#include "integrations/standin/ParesIntegracao.h"
#include "platform/net/Xml.h"

namespace vorta::pares {

namespace {

// What an element of a type holds.
enum class Tipo { Texto, Inteiro, Decimal, DataHora, Booleano, Lista };

// One row of a type's description, read by Confere. The rows stand in the order the elements must
// have in the message, so moving a row in a table changes what is accepted, not just how the table
// reads.
struct Elemento {
  const char* Nome;
  Tipo tipo;
  // Set on the texts and the lists. Confere passes over such a row without a problem when the
  // element is not at its place.
  bool Opcional;  // may be left out (texts and lists)
  // Separate from Opcional: an element that may be nil must still be there, with its nil mark.
  // Leaving it out is reported as missing.
  bool Anulavel;  // may travel as nil
  // For a list, the type of each of its items; null for the other kinds. It points at another
  // table of this file and owns nothing, so that table must live as long as this one.
  const std::vector<Elemento>* Item = nullptr;
  // The name each child of the list must carry. Confere uses Item and NomeItem without testing
  // them, so a row of kind Lista must set both.
  const char* NomeItem = nullptr;
};

// Short names that keep the tables below to one row per element.
constexpr Tipo S = Tipo::Texto, I = Tipo::Inteiro, D = Tipo::Decimal, T = Tipo::DataHora,
               B = Tipo::Booleano;

// The three builders fix the rules of a plain element. Txt may be missing but not nil; Val must be
// there with a value; Nil must be there, with a value or as nil.
Elemento Txt(const char* n) { return {n, S, true, false}; }
Elemento Val(const char* n, Tipo t) { return {n, t, false, false}; }
Elemento Nil(const char* n, Tipo t) { return {n, t, false, true}; }

// The tables go from the innermost type outwards (item, invoice, delivery, trip), because each
// list row takes the address of the table declared before it.
const std::vector<Elemento> kItem = {Val("Sequencia", I),        Txt("Codigo"),
                                     Txt("Descricao"),           Txt("Unidade"),
                                     Val("Quantidade", D),       Val("ValorUnitario", D),
                                     Val("PesoUnitario", D),     Val("PesoTotalBruto", D),
                                     Val("PesoTotalLiquido", D), Val("PesoLiquidoUnitario", D),
                                     Val("CubagemUnitaria", D),  Txt("Lote"),
                                     Nil("ValidoAte", T),        Nil("FabricadoEm", T),
                                     Val("DiasValidade", I)};

// An invoice as it travels inside a delivery. Consulta later reads Numero and Serie back from the
// stored trip, so a change of those names here has to be made there too.
const std::vector<Elemento> kNotaFiscal = {Val("Sequencia", I),
                                           Txt("Numero"),
                                           Nil("Serie", I),
                                           Txt("TipoOperacao"),
                                           Txt("Referencia"),
                                           Val("EstimativaInicio", T),
                                           Val("EstimativaFim", T),
                                           Nil("Peso", D),
                                           Nil("PesoLiquido", D),
                                           Nil("Cubagem", D),
                                           Nil("Valor", D),
                                           Txt("Observacoes"),
                                           Txt("CodigoVendedor"),
                                           Txt("CodigoPromotor"),
                                           Txt("CodigoSupervisor"),
                                           Txt("CodigoGerente"),
                                           Txt("IdVendedor"),
                                           Txt("NomeVendedor"),
                                           Txt("FoneVendedor"),
                                           Txt("EmailVendedor"),
                                           Txt("NomeSupervisor"),
                                           Txt("FoneSupervisor"),
                                           Txt("EmailSupervisor"),
                                           Txt("IdPromotor"),
                                           Txt("NomePromotor"),
                                           Txt("FonePromotor"),
                                           Txt("EmailPromotor"),
                                           Txt("IdGerente"),
                                           Txt("NomeGerente"),
                                           Txt("FoneGerente"),
                                           Txt("EmailGerente"),
                                           {"Itens", Tipo::Lista, true, false, &kItem, "Item"},
                                           Nil("DivisaoEmpresarial", I),
                                           Txt("NumeroOrdem"),
                                           Val("QtdCaixas", I),
                                           Val("OrdemEspecial", B),
                                           Nil("NumeroPedido", I)};

// A delivery of the trip. EstimativaInicio and EstimativaFim come back in RetornarNFsEntregues as
// the start and the end of the delivery.
const std::vector<Elemento> kEntrega = {
    Val("Sequencia", I),
    Txt("Codigo"),
    Txt("Referencia"),
    Nil("Latitude", D),
    Nil("Longitude", D),
    Val("EstimativaInicio", T),
    Val("EstimativaFim", T),
    Nil("Peso", D),
    Nil("Cubagem", D),
    Nil("Valor", D),
    Txt("Endereco"),
    Txt("Bairro"),
    Txt("Cidade"),
    Txt("TipoCliente"),
    {"NotasFiscais", Tipo::Lista, true, false, &kNotaFiscal, "NotaFiscal"},
    Val("QtdCaixas", I),
    Nil("TempoEntrega", I),
    Txt("IniRecebManha"),
    Txt("FimRecebManha"),
    Txt("IniRecebTarde"),
    Txt("FimRecebTarde")};

// The root type handed to Confere by ImportarViagem. Identificador, Placa and CNPJUnidade are also
// what the later queries read from the stored trip, the last one to choose whose trips are
// answered.
const std::vector<Elemento> kViagem = {Txt("Identificador"),
                                       Val("EstimativaInicio", T),
                                       Val("EstimativaFim", T),
                                       Nil("IdCliente", I),
                                       Nil("IdEmbarcador", I),
                                       Nil("IdUnidade", I),
                                       Txt("CNPJUnidade"),
                                       Nil("IdCooperativa", I),
                                       Nil("IdTransportadora", I),
                                       Txt("CodigoOrigem"),
                                       Txt("Origem"),
                                       Txt("CodigoDestino"),
                                       Txt("Destino"),
                                       Nil("TemperaturaMinima", I),
                                       Nil("TemperaturaMaxima", I),
                                       Txt("Produto"),
                                       Txt("Observacoes"),
                                       Txt("Motorista"),
                                       Txt("Placa"),
                                       Txt("FoneMotorista"),
                                       Txt("Tipo"),
                                       Nil("Peso", D),
                                       Nil("Valor", D),
                                       Nil("Cubagem", D),
                                       Val("ViagemPrioritaria", I),
                                       {"Entregas", Tipo::Lista, true, false, &kEntrega, "Entrega"},
                                       Txt("NumeroOrdemCarregamento"),
                                       Val("QtdCaixas", I),
                                       Val("PossuiOrdemEspecial", B),
                                       Nil("InicioCarregamento", T),
                                       Nil("FimCarregamento", T),
                                       Nil("InicioPreFrio", T)};

bool Nulo(const XmlNode& n) { return n.Attribute("nil") == "true"; }

// Tells whether a text has the written form of its kind. Only the form is looked at, not the
// range: a date in month 13 passes, and so does a number too long for an int.
bool Forma(Tipo t, const std::string& v) {
  // Static, so the expressions are built once and not for each element. regex_match needs the
  // whole text to fit: "12" and "-3.5" are decimals, while "3,5", ".5" and "5." are not.
  static const std::regex inteiro(R"(-?\d+)"), decimal(R"(-?\d+(\.\d+)?)"),
      // A moment the service stores as UTC: it must say so.
      data(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?Z)");
  switch (t) {
    case Tipo::Inteiro:
      return std::regex_match(v, inteiro);
    case Tipo::Decimal:
      return std::regex_match(v, decimal);
    case Tipo::DataHora:
      return std::regex_match(v, data);
    case Tipo::Booleano:
      return v == "true" || v == "false";
    // Texts are free. Confere handles lists before it calls here.
    default:
      return true;
  }
}

// Walks the children and the type's rows side by side, with k on the next child not yet matched.
// Problems are recorded and the walk goes on, so one request shows everything found in it; nothing
// is returned, and the caller answers as usual.
void Confere(ServidorPares& s, const std::string& onde, const XmlNode& no,
             const std::vector<Elemento>& tipo) {
  const std::vector<XmlNode> filhos = no.Children();
  size_t k = 0;
  for (const Elemento& e : tipo) {
    // A row that does not match leaves k where it is, so the same child is tried against the next
    // row. With rows A, B, C (B optional) and children A, C, the child C fails on B without a
    // problem and then matches C. An unknown child X between A and C matches no row: C is reported
    // missing, and X and C are both reported by the last loop.
    if (k >= filhos.size() || filhos[k].Name() != e.Nome) {
      if (!e.Opcional) s.Problema(onde + ": falta o elemento " + e.Nome);
      continue;
    }
    const XmlNode& f = filhos[k++];
    const std::string aqui = onde + "." + e.Nome;
    // Nil is settled before the form is checked, since a nil element has no value to match and
    // would fail as a number or a date.
    if (Nulo(f)) {
      if (!e.Anulavel) s.Problema(aqui + ": nil num elemento que não o aceita");
      continue;
    }
    if (e.tipo == Tipo::Lista) {
      // Counts from zero and goes into the path of the problem, as in
      // "Viagem.Entregas[0].NotasFiscais[2].Peso", which leads straight to the element at fault.
      int i = 0;
      for (const XmlNode& item : f.Children()) {
        const std::string ondeItem = aqui + "[" + std::to_string(i++) + "]";
        // An item of another name is reported and not looked into, as its children would be held
        // against the wrong type. The items after it are still checked.
        if (item.Name() != e.NomeItem)
          s.Problema(ondeItem + ": item " + item.Name() + ", esperado " + e.NomeItem);
        else
          Confere(s, ondeItem, item, *e.Item);
      }
      continue;
    }
    if (!Forma(e.tipo, f.Text()))
      s.Problema(aqui + ": valor fora da forma do tipo: \"" + f.Text() + "\"");
  }
  // What is left was matched by no row: an unknown element, a repeated one, or one that came after
  // its place had passed.
  for (; k < filhos.size(); ++k)
    s.Problema(onde + ": elemento desconhecido ou fora de ordem " + filhos[k].Name());
}

// Wraps an answer's body, which must already be XML with its values escaped. The xsi prefix is
// declared here because the returned items of Consulta carry xsi:nil, and without it the answer
// could not be read with namespaces.
std::string EnvelopeFull(const std::string& corpo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>" +
         corpo + "</soap:Body></soap:Envelope>";
}

Resposta Xml(int status, const std::string& corpo) {
  return {status, EnvelopeFull(corpo), "text/xml; charset=utf-8"};
}

// A SOAP 1.1 fault, which travels with HTTP status 500. Refusals of a trip are not faults: they
// come as a normal result with Id 0.
Resposta FalhaFull(const std::string& texto) {
  return Xml(500, "<soap:Fault><faultcode>soap:Client</faultcode><faultstring>" + XmlEscape(texto) +
                      "</faultstring><detail /></soap:Fault>");
}

std::string Texto(const XmlNode& pai, const char* nome) { return pai.Child(nome).Text(); }

}  // namespace

ParSiviraFull::ParSiviraFull(ParesIntegracao& pares, std::string ns)
    : Namespace(std::move(ns)), pares_(pares) {}

// Sets the message the next ImportarViagem is refused with. It holds for one import, which clears
// it; a second call before that import replaces the first message, and an empty message means no
// refusal.
void ParSiviraFull::Recusa(const std::string& mensagem) {
  std::lock_guard<std::mutex> l(m_);
  recusa_ = mensagem;
}

// The XML of each trip taken in, as it was sent, cancelled ones included. Refused imports are not
// kept, so they do not show here.
std::vector<std::string> ParSiviraFull::Viagens() const {
  std::lock_guard<std::mutex> l(m_);
  std::vector<std::string> r;
  for (const auto& [id, v] : viagens_) r.push_back(v.Xml);
  return r;
}

std::string ParSiviraFull::SituacaoViagem(int id) const {
  std::lock_guard<std::mutex> l(m_);
  auto it = viagens_.find(id);
  return it == viagens_.end() ? "" : it->second.Cancelada ? "cancelada" : "importada";
}

// The anomaly given when the trip was cancelled. Empty stands both for an unknown trip and for one
// not cancelled; SituacaoViagem tells the two apart.
std::string ParSiviraFull::AnomaliaViagem(int id) const {
  std::lock_guard<std::mutex> l(m_);
  auto it = viagens_.find(id);
  return it == viagens_.end() ? "" : it->second.Anomalia;
}

// Checks run from the transport inwards: path, headers, envelope, credentials, operation.
// Departures that still leave the request readable (headers, namespace, order of the elements) are
// recorded as problems and the request is answered all the same; a wrong path, a broken envelope
// or wrong credentials end it with a fault.
Resposta ParSiviraFull::Atende(const Requisicao& r) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  if (r.Metodo != "POST" || r.Caminho != "/sivirafull/Service.asmx")
    return FalhaFull("Recurso desconhecido");
  if (r.Cabecalho("Content-Type") != "text/xml; charset=utf-8")
    s.Problema(onde + ": Content-Type " + r.Cabecalho("Content-Type"));
  // Declared outside the try because the rest of the method works on it.
  XmlNode operacao;
  try {
    const XmlDocument doc = XmlDocument::Parse(r.Corpo);
    // The root's name does not tell the SOAP version, so the namespace is searched for in the raw
    // body, with its double quotes, which makes it match as a whole attribute value.
    if (doc.Root().Name() != "Envelope" ||
        r.Corpo.find("\"http://schemas.xmlsoap.org/soap/envelope/\"") == std::string::npos)
      throw std::runtime_error("não é um envelope SOAP 1.1");
    const std::vector<XmlNode> corpo = doc.Root().Child("Body").Children();
    // Document style puts one element in the body, and its name is the operation. An empty body
    // ends here too, before front() is called.
    if (corpo.size() != 1) throw std::runtime_error("o corpo não tem uma só operação");
    operacao = corpo.front();
  } catch (const std::exception& e) {
    s.Problema(onde + ": " + e.what());
    return FalhaFull("Requisição inválida");
  }
  const std::string nome = operacao.Name();
  // The header's value includes the double quotes, so the action sent bare is recorded as a
  // problem.
  if (r.Cabecalho("SOAPAction") != "\"" + Namespace + "/" + nome + "\"")
    s.Problema(onde + ": SOAPAction " + r.Cabecalho("SOAPAction"));
  if (operacao.Attribute("xmlns") != Namespace)
    s.Problema(onde + ": " + nome + " fora do namespace do serviço");
  // Answered with a fault but not recorded as a problem, unlike the departures above.
  if (Texto(operacao, "Login") != Acesso.Usuario || Texto(operacao, "Senha") != Acesso.Senha)
    return FalhaFull("Usuário ou senha inválidos");

  if (nome == "ImportarViagem") {
    const std::vector<XmlNode> filhos = operacao.Children();
    // The size is tested first, so the three positions are read only when they exist. A wrong
    // order is recorded and the import goes on, since the members are then read by name.
    if (filhos.size() != 3 || filhos[0].Name() != "Login" || filhos[1].Name() != "Senha" ||
        filhos[2].Name() != "Viagem")
      s.Problema(onde + ": ImportarViagem deveria ter Login, Senha e Viagem, nessa ordem");
    const XmlNode viagem = operacao.Child("Viagem");
    Confere(s, "Viagem", viagem, kViagem);
    const std::string identificador = Texto(viagem, "Identificador");
    // Taken after the checks, which need none of the guarded state, and held until the answer is
    // built.
    std::lock_guard<std::mutex> l(m_);
    // Stays 0 when the import is refused. The HTTP status is 200 either way, so the Id and the
    // message are what tell a refusal from an import.
    int id = 0;
    std::string mensagem = "Viagem importada com sucesso";
    if (!recusa_.empty()) {
      mensagem = recusa_;
      recusa_.clear();
    } else {
      id = proximo_++;
      // The trip is kept as the very text that was sent. "<Viagem" has no closing bracket, so
      // attributes may follow, and it does not match inside "<ImportarViagem".
      const size_t ini = r.Corpo.find("<Viagem");
      const size_t fim = r.Corpo.rfind("</Viagem>");
      // The 9 is the length of "</Viagem>". With the opening at 100 and the closing tag at 500,
      // 409 characters are kept, up to the closing bracket at 508. The false and the empty text
      // are a trip not cancelled and without an anomaly.
      viagens_[id] = {ini == std::string::npos || fim == std::string::npos
                          ? std::string()
                          : r.Corpo.substr(ini, fim + 9 - ini),
                      false, ""};
    }
    return Xml(200, "<ImportarViagemResponse xmlns=\"" + XmlEscape(Namespace) +
                        "\"><ImportarViagemResult><Id>" + std::to_string(id) + "</Id><Mensagem>" +
                        XmlEscape(mensagem) + "</Mensagem><Identificador>" +
                        XmlEscape(identificador) +
                        "</Identificador></ImportarViagemResult></ImportarViagemResponse>");
  }
  if (nome == "CancelarViagem") {
    std::vector<std::string> ordem;
    for (const XmlNode& f : operacao.Children()) ordem.push_back(f.Name());
    // Compares the whole list of names, so a missing, extra, repeated or misplaced element is a
    // single problem. The cancellation goes on with what can be read.
    if (ordem !=
        std::vector<std::string>{"Login", "Senha", "IdViagem", "Identificador", "Cnpj", "Anomalia"})
      s.Problema(onde + ": CancelarViagem fora da forma do serviço");
    const std::string idTexto = Texto(operacao, "IdViagem");
    if (!Forma(Tipo::Inteiro, idTexto)) s.Problema(onde + ": IdViagem \"" + idTexto + "\"");
    // A text that is no integer has just been recorded as a problem; 0, the Id of a refused
    // import, takes its place so that the conversion is not tried on it.
    const int id = Forma(Tipo::Inteiro, idTexto) ? std::stoi(idTexto) : 0;
    std::lock_guard<std::mutex> l(m_);
    auto it = viagens_.find(id);
    int resposta = 0;
    std::string mensagem = "Viagem não encontrada";
    // A trip is cancelled once. A second cancellation gets Id 0 and the same message as an unknown
    // trip, and the first anomaly stays.
    if (it != viagens_.end() && !it->second.Cancelada) {
      it->second.Cancelada = true;
      it->second.Anomalia = Texto(operacao, "Anomalia");
      resposta = id;
      mensagem = "Viagem cancelada";
    }
    return Xml(200, "<CancelarViagemResponse xmlns=\"" + XmlEscape(Namespace) +
                        "\"><CancelarViagemResult><Id>" + std::to_string(resposta) +
                        "</Id><Mensagem>" + XmlEscape(mensagem) + "</Mensagem><Identificador>" +
                        XmlEscape(Texto(operacao, "Identificador")) +
                        "</Identificador></CancelarViagemResult></CancelarViagemResponse>");
  }
  // The queries share one method, because they read the same trips and differ in the form asked
  // and the rows given. A new query has to be named here and given its form and its rows in
  // Consulta.
  if (nome == "RetornarViagemDevolucao" || nome == "RetornarAnomalias" ||
      nome == "RetornarNFsEntregues" || nome == "ConsultaIndicadores")
    return Consulta(onde, operacao);
  s.Problema(onde + ": operação não esperada " + nome);
  return FalhaFull("Operação não suportada");
}

// Copies the state under the lock and returns a function that puts it back, a pending refusal and
// the id counter included, so ids given after the copy are given again. The function takes the
// lock itself when it runs and holds this object's address, so it must not outlive it. It keeps
// its copies and can be run again.
std::function<void()> ParSiviraFull::Lembra() {
  std::lock_guard<std::mutex> l(m_);
  return [this, recusa = recusa_, viagens = viagens_, proximo = proximo_] {
    std::lock_guard<std::mutex> l(m_);
    recusa_ = recusa;
    viagens_ = viagens;
    proximo_ = proximo;
  };
}

// Marks the whole trip as delivered, not single invoices: Consulta then lists each invoice of the
// trip and counts the trip as closed. An unknown id changes nothing.
void ParSiviraFull::EntregaNotas(int id) {
  std::lock_guard<std::mutex> l(m_);
  if (auto it = viagens_.find(id); it != viagens_.end()) it->second.Entregue = true;
}

// Adds one return to the trip; calls add up, even for the same invoice. The invoice number is not
// looked up in the trip, and an unknown id changes nothing.
void ParSiviraFull::Devolve(int id, const std::string& nota, const std::string& motivo,
                            std::vector<ItemDevolvido> itens) {
  std::lock_guard<std::mutex> l(m_);
  if (auto it = viagens_.find(id); it != viagens_.end())
    it->second.Devolucoes.push_back({nota, motivo, std::move(itens)});
}

namespace {

// An empty value gives "<Nome />" and not a missing element. The value is escaped, the name is
// not, so names must be fixed ones.
std::string El(const std::string& nome, const std::string& valor) {
  return valor.empty() ? "<" + nome + " />"
                       : "<" + nome + ">" + XmlEscape(valor) + "</" + nome + ">";
}

// std::to_string writes six decimals, which are cut back: 2.5 goes from "2.500000" to "2.5". The
// zeros stop at the point, so 10 becomes "10." and then "10", not "1".
std::string Numero(double v) {
  std::string t = std::to_string(v);
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

}  // namespace

// Builds the form of the query asked, checks the request against it, then goes over the trips and
// adds the rows each one gives. Problems in the form do not stop the answer.
Resposta ParSiviraFull::Consulta(const std::string& onde, const XmlNode& operacao) {
  ServidorPares& s = pares_.Servidor();
  const std::string nome = operacao.Name();
  // The three take the issuer and the period; returns and anomalies also
  // whether cancelled trips count.
  const bool devolucoes = nome != "RetornarNFsEntregues";
  const bool indicadores = nome == "ConsultaIndicadores";
  std::vector<Elemento> forma = {Txt("Login"), Txt("Senha"), Txt("CNPJEmissor"),
                                 Val("viagemFechadas", B)};
  // The flag stands between viagemFechadas and periodoHoras, and Confere goes by order, so it has
  // to be added before the period.
  if (devolucoes) forma.push_back(Val("viagensCanceladas", B));
  forma.push_back(Val("periodoHoras", I));
  // The indicators are asked of a unit and a period, for one carrier or all.
  if (indicadores)
    forma = {Txt("Login"),
             Txt("Senha"),
             Val("IdUnidade", I),
             Txt("TipoRetorno"),
             Txt("CNPJTransportadora"),
             Val("InicioPeriodo", T),
             Val("FimPeriodo", T)};
  Confere(s, onde + " " + nome, operacao, forma);
  const std::string emissor = Texto(operacao, "CNPJEmissor");
  // Anything but "true" counts as false, a missing flag included.
  const bool fechadas = Texto(operacao, "viagemFechadas") == "true";
  const bool canceladas = Texto(operacao, "viagensCanceladas") == "true";

  std::string itens;
  std::lock_guard<std::mutex> l(m_);
  for (const auto& [id, v] : viagens_) {
    // The trip is read again from its stored text, the one place its plate, number and invoices
    // are kept.
    const XmlDocument doc = XmlDocument::Parse(v.Xml);
    const XmlNode viagem = doc.Root();
    if (indicadores) {
      // Each trip's share of notes delivered and of notes returned.
      if (v.Cancelada) continue;
      // Each trip is a whole share, 0 or 1. One that was delivered and also had a return gives 1
      // in both.
      const std::string entregue = v.Entregue ? "1" : "0",
                        devolvida = v.Devolucoes.empty() ? "0" : "1";
      itens += "<Indicadores>" + El("TripId", std::to_string(id)) + El("EfetividadeNF", entregue) +
               El("Devolucao", devolvida) + El("Reentrega", "0") + El("ViagensAprovadasFrio", "0") +
               El("Homologacao", "0") + El("Largada", "0") + "</Indicadores>";
      continue;
    }
    // The indicators were answered above, so this holds for the other three queries: only the
    // trips of the issuer asked for go on.
    if (Texto(viagem, "CNPJUnidade") != emissor) continue;
    // RetornarNFsEntregues has no flag for cancelled trips, so they are not dropped for it here.
    // For the others they count only when asked for, and RetornarAnomalias, which lists cancelled
    // trips alone, is empty without the flag.
    if (v.Cancelada && !canceladas && devolucoes) continue;
    // A trip is closed once it is delivered or cancelled. With the flag false, open and closed
    // trips both go on.
    if (fechadas && !v.Entregue && !v.Cancelada) continue;
    const std::string numero = Texto(viagem, "Identificador"), placa = Texto(viagem, "Placa");
    if (nome == "RetornarNFsEntregues") {
      if (!v.Entregue) continue;
      // One row for each invoice of each delivery. The estimated times of the delivery are given
      // as the real ones, and an invoice without a series gets "0".
      for (const XmlNode& e : viagem.Child("Entregas").Children("Entrega"))
        for (const XmlNode& nf : e.Child("NotasFiscais").Children("NotaFiscal"))
          itens += "<NotaEntregue>" + El("Identificador", numero) +
                   El("IdViagem", std::to_string(id)) + El("Placa", placa) +
                   El("NotaFiscal", Texto(nf, "Numero")) +
                   El("Serie", Texto(nf, "Serie").empty() ? "0" : Texto(nf, "Serie")) +
                   El("InicioEntrega", Texto(e, "EstimativaInicio")) +
                   El("ConclusaoEntrega", Texto(e, "EstimativaFim")) +
                   El("EntregaManual", "false") + El("IdOperador", "0") + "</NotaEntregue>";
      continue;
    }
    if (nome == "RetornarAnomalias") {
      // The anomalies come from cancellations: the reason code is the Anomalia that CancelarViagem
      // brought.
      if (!v.Cancelada) continue;
      itens += "<Anomalia>" + El("TipoRetorno", "2") + El("CodigoMotivo", v.Anomalia) +
               El("Motivo", "Viagem cancelada") + El("IdSetor", "0") + El("IdArea", "0") +
               El("IdUsuario", "0") + El("IdOperador", "0") + El("NumeroViagem", numero) +
               El("CNPJUnidade", emissor) + El("Placa", placa) +
               El("IdViagem", std::to_string(id)) + El("DevolucaoContabil", "false") +
               "<ItensDevolvidos /></Anomalia>";
      continue;
    }
    // One record for each call of Devolve, with its items inside; a trip without returns gives
    // none.
    for (const Devolucao& d : v.Devolucoes) {
      itens += "<RetornoDevolucao>" + El("TipoRetorno", "1") + El("Motivo", d.Motivo) +
               El("NumeroViagem", numero) + El("CNPJUnidade", emissor) + El("NumeroNF", d.Nota) +
               El("Placa", placa) + El("IdViagem", std::to_string(id)) + "<ItensDevolvidos>";
      for (const ItemDevolvido& i : d.Itens)
        itens += "<ItemDevolucao>" + El("Codigo", i.Codigo) +
                 El("QtdeDevolvida", Numero(i.Quantidade)) + "<ValorDevolvido xsi:nil=\"true\" />" +
                 El("PesoBrutoDevolvido", Numero(i.PesoBruto)) +
                 El("PesoLiquidoDevolvido", Numero(i.PesoLiquido)) +
                 "<CubagemDevolida xsi:nil=\"true\" /></ItemDevolucao>";
      itens += "</ItensDevolvidos></RetornoDevolucao>";
    }
  }
  // Response and result take their names from the operation, as in RetornarAnomaliasResponse and
  // RetornarAnomaliasResult. With no rows the result is there, but empty.
  return Xml(200, "<" + nome + "Response xmlns=\"" + XmlEscape(Namespace) + "\"><" + nome +
                      "Result>" + itens + "</" + nome + "Result></" + nome + "Response>");
}

}  // namespace vorta::pares
