// A source with one string-based connect: the check must fail on it.
void link(QObject *sender, QObject *receiver)
{
    QObject::connect(sender, SIGNAL(destroyed()), receiver, SLOT(deleteLater()));
}
